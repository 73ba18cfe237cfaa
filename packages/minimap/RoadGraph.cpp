#include "packages/minimap/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "engine/log/Log.h"

namespace minimap {

namespace {

using engine::Vec2;

// Points closer than this are one point: where streets meet, and the legs of a route.
constexpr float kSamePoint = 1e-3f;

bool Same(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint;
}

float Distance(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);  // legs run along the axes
}

// The junctions and ends of a small street plan, each once, and the street lengths between
// neighbouring ones.
class Graph {
 public:
  std::size_t Node(Vec2 point) {
    for (std::size_t n = 0; n < points_.size(); ++n) {
      if (Same(points_[n], point)) return n;
    }
    points_.push_back(point);
    edges_.emplace_back();
    return points_.size() - 1;
  }
  void Join(std::size_t a, std::size_t b) {
    if (a == b) return;
    const float length = Distance(points_[a], points_[b]);
    edges_[a].push_back({b, length});
    edges_[b].push_back({a, length});
  }
  Vec2 point(std::size_t n) const { return points_[n]; }

  // The nodes from `start` to `goal` along the shortest way; empty when there is none.
  std::vector<std::size_t> ShortestPath(std::size_t start, std::size_t goal) const {
    constexpr float kUnreached = std::numeric_limits<float>::infinity();
    std::vector<float> best(points_.size(), kUnreached);
    std::vector<std::size_t> previous(points_.size(), points_.size());
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[start] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty()) {
      const auto [cost, n] = open.top();
      open.pop();
      if (cost > best[n]) continue;
      if (n == goal) break;
      for (const Edge& edge : edges_[n]) {
        if (cost + edge.length < best[edge.to]) {
          best[edge.to] = cost + edge.length;
          previous[edge.to] = n;
          open.push({best[edge.to], edge.to});
        }
      }
    }
    if (best[goal] == kUnreached) return {};
    std::vector<std::size_t> path{goal};
    while (path.back() != start) path.push_back(previous[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
  }

 private:
  struct Edge {
    std::size_t to;
    float length;
  };
  std::vector<Vec2> points_;
  std::vector<std::vector<Edge>> edges_;
};

// Adds `point` unless it repeats the last one, and drops a last point that `point` makes a
// straight run of (no turn there).
void Extend(std::vector<Vec2>& route, Vec2 point) {
  if (!route.empty() && Same(route.back(), point)) return;
  if (route.size() >= 2) {
    const Vec2 a = route[route.size() - 2];
    const Vec2 b = route.back();
    const bool straight =
        (std::abs(a.x - b.x) <= kSamePoint && std::abs(b.x - point.x) <= kSamePoint) ||
        (std::abs(a.y - b.y) <= kSamePoint && std::abs(b.y - point.y) <= kSamePoint);
    if (straight) route.pop_back();
  }
  route.push_back(point);
}

// From `a` to `b` in one or two legs along the axes, turning first along `firstAlongX`.
void Reach(std::vector<Vec2>& route, Vec2 a, Vec2 b, bool firstAlongX) {
  Extend(route, a);
  Extend(route, firstAlongX ? Vec2(b.x, a.y) : Vec2(a.x, b.y));
  Extend(route, b);
}

}  // namespace

void RoadGraph::AddStreet(Vec2 a, Vec2 b) {
  const bool finite =
      std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y);
  const bool alongX = finite && std::abs(a.y - b.y) <= kSamePoint;
  const bool alongZ = finite && std::abs(a.x - b.x) <= kSamePoint;
  if (!alongX && !alongZ) {
    engine::Log::Warning("minimap: a street must run along x or z; left out of the routes");
    return;
  }
  Street street;
  street.alongX = alongX;
  street.at = alongX ? a.y : a.x;
  street.low = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
  street.high = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
  streets_.push_back(street);
}

Vec2 RoadGraph::PointOn(const Street& street, float along) {
  return street.alongX ? Vec2(along, street.at) : Vec2(street.at, along);
}

float RoadGraph::AlongOf(const Street& street, Vec2 point) {
  return street.alongX ? point.x : point.y;
}

std::size_t RoadGraph::Nearest(Vec2 point, Vec2& onStreet) const {
  std::size_t nearest = 0;
  float shortest = std::numeric_limits<float>::infinity();
  for (std::size_t s = 0; s < streets_.size(); ++s) {
    const Street& street = streets_[s];
    const Vec2 on = PointOn(street, std::clamp(AlongOf(street, point), street.low, street.high));
    const float distance = glm::length(point - on);
    if (distance < shortest) {
      shortest = distance;
      nearest = s;
      onStreet = on;
    }
  }
  return nearest;
}

std::vector<Vec2> RoadGraph::Route(Vec2 from, Vec2 to) const {
  const auto finite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  if (streets_.empty() || !finite(from) || !finite(to)) return {};
  Vec2 entry;
  Vec2 exit;
  const std::size_t entryStreet = Nearest(from, entry);
  const std::size_t exitStreet = Nearest(to, exit);

  // Each street's points: its ends, where others touch it, and the route's entry and exit.
  std::vector<std::vector<float>> stops(streets_.size());
  for (std::size_t s = 0; s < streets_.size(); ++s) {
    const Street& street = streets_[s];
    stops[s] = {street.low, street.high};
    for (const Street& other : streets_) {
      if (&other == &street) continue;
      if (other.alongX != street.alongX) {
        if (other.at >= street.low - kSamePoint && other.at <= street.high + kSamePoint &&
            street.at >= other.low - kSamePoint && street.at <= other.high + kSamePoint) {
          stops[s].push_back(other.at);
        }
      } else if (std::abs(other.at - street.at) <= kSamePoint) {
        for (float end : {other.low, other.high}) {
          if (end >= street.low && end <= street.high) stops[s].push_back(end);
        }
      }
    }
  }
  stops[entryStreet].push_back(AlongOf(streets_[entryStreet], entry));
  stops[exitStreet].push_back(AlongOf(streets_[exitStreet], exit));

  Graph graph;
  for (std::size_t s = 0; s < streets_.size(); ++s) {
    std::sort(stops[s].begin(), stops[s].end());
    std::size_t last = graph.Node(PointOn(streets_[s], stops[s].front()));
    for (float along : stops[s]) {
      const std::size_t next = graph.Node(PointOn(streets_[s], along));
      graph.Join(last, next);
      last = next;
    }
  }
  const std::vector<std::size_t> path = graph.ShortestPath(graph.Node(entry), graph.Node(exit));
  if (path.empty()) return {};

  std::vector<Vec2> route;
  const Street& first = streets_[entryStreet];
  const Street& last = streets_[exitStreet];
  // Off the street straight across it, then along it if `from` lies beyond its end.
  Reach(route, from, entry, first.alongX);
  for (std::size_t n : path) Extend(route, graph.point(n));
  Reach(route, exit, to, !last.alongX);
  return route;
}

}  // namespace minimap
