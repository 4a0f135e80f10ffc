// The tick tables of linear and decade axes.
#include "VANTIX/VANTIX_LIB/graphs/axis_ticks.hpp"

#include <cmath>

#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace vantix::graphs {
namespace {

// Decades an axis may cover: single precision holds about 83.
constexpr double kMaxDecades = 100.0;

std::string linear_label(float v, float spacing, LabelStyle style) {
  if (style == LabelStyle::SignificantDigits) return SIGNIFDIG(v, 2);
  std::string text = single_text(CLIP(v, 2));
  // Counting by a spacing that is not a binary fraction leaves a residue where 0 should be,
  // written in exponent form; a value of the ticks' own size keeps its text.
  if (text.find('e') != std::string::npos && std::fabs(v) < spacing / 2) return "0";
  return text;
}

bool power_of_ten_label(const std::string& label) {
  for (char c : label) {
    if (c != '0' && c != '.') return c == '1';
  }
  return false;
}

}  // namespace

TickTable linear_ticks(float lo, float hi, std::int32_t ntic, LabelStyle style) {
  TickTable t;
  const float span = hi - lo;
  if (!std::isfinite(span) || !(span > 0.0f) || ntic < 0) {
    t.status = TickStatus::Unusable;
    return t;
  }
  const float spacing = ntic != 0 ? span / static_cast<float>(ntic) : AXISDELTA(span);
  if (!std::isfinite(spacing) || !(spacing > 0.0f)) {
    t.status = TickStatus::Unusable;
    return t;
  }
  const auto within = [&](float v) { return static_cast<double>((v - lo) / span) <= 1.01; };
  float v = lo;
  do {
    t.ticks.push_back(AxisTick{v, (v - lo) / span, linear_label(v, spacing, style)});
    const float next = v + spacing;
    if (!(next > v) || t.ticks.size() >= kMaxTicks) {
      if (within(next)) t.status = TickStatus::Stopped;
      break;
    }
    v = next;
  } while (within(v));
  return t;
}

TickTable decade_ticks(float lo, float hi) {
  TickTable t;
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) ||
      static_cast<double>(hi) - std::floor(lo) > kMaxDecades) {
    t.status = TickStatus::Unusable;
    return t;
  }
  const double span = hi - lo;
  // Each tick is a whole mantissa times a whole power of ten, its place on the axis the exact
  // logarithm of that, so every power of ten starts its own decade.
  int mantissa = 1;
  double decade = std::floor(lo);
  const auto at = [&] { return (decade + std::log10(mantissa) - lo) / span; };
  do {
    AxisTick tick;
    tick.value = static_cast<float>(mantissa * std::pow(10.0, decade));
    tick.at = at();
    tick.label = single_text(CLIP(tick.value, 1));
    tick.drawn = tick.at >= 0.0 && tick.at <= 1.0;
    // Only powers of ten are labelled, and only where their tick is.
    tick.labelled = tick.drawn && power_of_ten_label(tick.label);
    t.ticks.push_back(std::move(tick));
    if (++mantissa == 10) {
      mantissa = 1;
      decade += 1.0;
    }
  } while (at() <= 1.01);
  return t;
}

}  // namespace vantix::graphs
