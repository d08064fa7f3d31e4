// Values that fields hold when they are reached by name: numbers or texts.
#pragma once
#include <cmath>
#include <string>
#include <variant>

namespace lq {

using Value = std::variant<double, std::string>;

inline bool is_number(const Value& v) { return std::holds_alternative<double>(v); }
inline double as_number(const Value& v) { return is_number(v) ? std::get<double>(v) : 0.0; }
std::string to_text(const Value& v);  // numbers print without a fractional part when whole

inline Value to_value(int v) { return double(v); }
inline Value to_value(long long v) { return double(v); }
inline Value to_value(double v) { return v; }
inline Value to_value(bool v) { return v ? 1.0 : 0.0; }
inline Value to_value(const std::string& v) { return v; }

// Each returns false when the value has the wrong type for the field.
// Whole-number fields refuse what they cannot hold (too large, not finite).
inline bool from_value(const Value& v, int& out) {
  if (!is_number(v)) return false;
  double d = std::get<double>(v);
  if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) return false;
  out = int(std::llround(d));
  return true;
}
inline bool from_value(const Value& v, long long& out) {
  if (!is_number(v)) return false;
  double d = std::get<double>(v);
  if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return false;
  out = std::llround(d);
  return true;
}
inline bool from_value(const Value& v, double& out) {
  if (!is_number(v)) return false;
  out = std::get<double>(v);
  return true;
}
inline bool from_value(const Value& v, bool& out) {
  if (!is_number(v)) return false;
  out = std::get<double>(v) != 0.0;
  return true;
}
inline bool from_value(const Value& v, std::string& out) {
  if (is_number(v)) return false;
  out = std::get<std::string>(v);
  return true;
}

}  // namespace lq
