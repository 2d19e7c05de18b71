// Standard normal random numbers by the polar method, on an injectable uniform source.
#include "core/computation/normal_random.hpp"

#include <cmath>
#include <memory>
#include <random>

namespace ondavia {

generateur_normal::generateur_normal(std::function<long double()> uniforme)
    : uniforme_(std::move(uniforme)) {
    if (!uniforme_) {
        auto moteur = std::make_shared<std::mt19937_64>(std::random_device{}());
        uniforme_ = [moteur] { return std::generate_canonical<long double, 64>(*moteur); };
    }
}

long double generateur_normal::tire() {
    if (reserve_pleine_) {
        reserve_pleine_ = false;
        return reserve_;
    }
    long double u = 0, v = 0, s = 0;
    // A source that never leaves the edge of the disc would loop forever; after many
    // refusals the draw is 0.
    for (int essai = 0; essai < 1000; ++essai) {
        u = 2 * uniforme_() - 1;
        v = 2 * uniforme_() - 1;
        s = u * u + v * v;
        if (s > 0 && s < 1) {
            const long double f = std::sqrt(-2 * std::log(s) / s);
            reserve_ = v * f;
            reserve_pleine_ = true;
            return u * f;
        }
    }
    return 0;
}

} // namespace ondavia
