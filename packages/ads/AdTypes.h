#pragma once

#include <string>
#include <vector>

namespace ads {

// What a load asks the network for; keywords narrow the advertisements it may fill with.
struct AdRequest {
  std::vector<std::string> keywords;

  AdRequest& AddKeyword(std::string keyword) {
    keywords.push_back(std::move(keyword));
    return *this;
  }
};

// Why a load failed: the network's code and message.
struct AdError {
  int code = 0;
  std::string message;

  std::string ToString() const;
};

// Where a filled advertisement came from.
struct ResponseInfo {
  std::string responseId;
  std::string adapter;

  std::string ToString() const;
};

// What a finished rewarded advertisement grants, as the publisher set it up for its unit.
struct Reward {
  std::string type;
  double amount = 0.0;
};

// A banner's size in density-independent points.
struct AdSize {
  int width = 320;
  int height = 50;

  static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

}  // namespace ads
