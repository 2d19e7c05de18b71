// Standard normal random numbers by the polar method, on an injectable uniform source.
#pragma once

#include <functional>

namespace ondavia {

class generateur_normal {
  public:
    // `uniforme` returns numbers uniform on [0, 1). Without it, a Mersenne twister seeded
    // from the system's random device is used.
    explicit generateur_normal(std::function<long double()> uniforme = {});
    // One N(0, 1) number: pairs of uniform points in the unit disc, the second number of a
    // pair kept for the next call.
    long double tire();

  private:
    std::function<long double()> uniforme_;
    bool reserve_pleine_ = false;
    long double reserve_ = 0;
};

} // namespace ondavia
