// AXISDELTA and XY_AXIS_RANGE: a round tick spacing for a span, and a range widened to it.
#include <algorithm>
#include <cmath>

#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace {

// Steps of one spacing counted out from 0 in single precision, as the range is widened; beyond
// this many (or once a step no longer moves the value) the multiple is worked out directly.
constexpr double kMaxSteps = 1e6;

// The largest multiple of `delta` at or below `v`, counted out from 0 the way the stepping does.
float multiple_at_or_below(float v, float delta) {
  float m = 0.0f;
  if (std::fabs(static_cast<double>(v)) / delta <= kMaxSteps) {
    if (v < 0) {
      while (m > v) {
        const float next = m - delta;
        if (!(next < m)) break;
        m = next;
      }
      if (m <= v) return m;
    } else {
      while (m <= v) {
        const float next = m + delta;
        if (!(next > m)) break;
        m = next;
      }
      if (m > v) return m - delta;
    }
  }
  float m_direct = static_cast<float>(std::floor(static_cast<double>(v) / delta) * delta);
  while (m_direct > v) m_direct = std::nextafter(m_direct, -INFINITY);  // rounding to single
  return m_direct;
}

// From `from`, one spacing at least, and on until `target` is reached.
float multiple_reaching(float from, double target, float delta) {
  if ((target - from) / delta <= kMaxSteps) {
    float m = from;
    do {
      const float next = m + delta;
      if (!(next > m)) break;
      m = next;
      if (m >= target) return m;
    } while (true);
  }
  const double steps = std::max(1.0, std::ceil((target - from) / delta));
  float m = static_cast<float>(from + steps * delta);
  while (m < target) m = std::nextafter(m, INFINITY);  // rounding to single
  return m;
}

}  // namespace

float AXISDELTA(float X) {
  if (X == 0.0f) return 1.0f;
  float SCALE = static_cast<float>(std::floor(std::log10(X / 1.5)));
  double Y = X / std::pow(10.0, SCALE);
  // log10 may round across a power of ten; the quotient then lies just outside 1.5..15 and
  // the scale is one off.
  if (Y < 1.5 && Y > 1.5 / 10.0001) {
    SCALE -= 1.0f;
    Y = X / std::pow(10.0, SCALE);
  } else if (Y > 15.0 && Y < 15.0 * 10.0001) {
    SCALE += 1.0f;
    Y = X / std::pow(10.0, SCALE);
  }
  double factor;
  if (Y >= 1.5 && Y <= 3.0) {
    factor = 0.2;
  } else if (Y > 3.0 && Y <= 7.5) {
    factor = 0.5;
  } else if (Y > 7.5 && Y <= 15.0) {
    factor = 1.0;
  } else {
    vantix::graphs::log_line("need to debug " + vantix::double_text(Y) +
                             "x = " + vantix::single_text(X) +
                             " scale = " + vantix::single_text(SCALE));
    return 0.0f;  // no spacing: callers draw no ticks
  }
  return static_cast<float>(std::pow(10.0, SCALE) * factor);
}

void XY_AXIS_RANGE(float& XYMIN, float& XYMAX) {
  const float DELTA = AXISDELTA(XYMAX - XYMIN);
  if (!(DELTA > 0.0f) || !std::isfinite(DELTA) || !std::isfinite(XYMIN) || !std::isfinite(XYMAX)) {
    return;  // nothing to widen to: the range stays as it is
  }
  const float MIN_NEW = multiple_at_or_below(XYMIN, DELTA);
  const float MAX_NEW = multiple_reaching(MIN_NEW, 0.999 * XYMAX, DELTA);
  XYMIN = MIN_NEW;
  XYMAX = MAX_NEW;
}
