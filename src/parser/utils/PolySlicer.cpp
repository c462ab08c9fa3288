#include "parser/utils/PolySlicer.h"

namespace parser::utils {

std::vector<PolySlicer::Polygon> PolySlicer::getPolyParts(const Polygon& points) { return {points}; }
bool PolySlicer::getOrient(const Polygon&) { return true; }
PolySlicer::Polygon PolySlicer::reversePolygon(const Polygon& points) { return points; }
std::vector<PolySlicer::Outline> PolySlicer::getEngineParts(const Polygon&, double) { return {}; }
std::vector<PolySlicer::Outline> PolySlicer::fitEngine(const Outline&) { return {}; }
bool PolySlicer::fitsEngine(std::span<const b2Vec2>) { return false; }
bool PolySlicer::setShape(b2PolygonShape&, std::span<const b2Vec2>) { return false; }

}  // namespace parser::utils
