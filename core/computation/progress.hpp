// Progress and stop of a long pass, implemented by the window (progress panel and Escape).
#pragma once

namespace ondavia {

class suivi_calcul {
  public:
    virtual ~suivi_calcul() = default;
    // `done` analyses of `total` are computed.
    virtual void update(int done, int total) = 0;
    // True when the user asked to stop (Escape); tested after each analysis.
    virtual bool cancel_requested() = 0;
};

} // namespace ondavia
