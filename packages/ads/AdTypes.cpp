/*
 * Joins the fields of load errors and response records into labelled text, without escaping or
 * shortening them.
 */
#include "packages/ads/AdTypes.h"

namespace ads {

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message;
}

std::string ResponseInfo::ToString() const {
  return "{ ResponseId: " + responseId + ", Adapter: " + adapter + " }";
}

}  // namespace ads
