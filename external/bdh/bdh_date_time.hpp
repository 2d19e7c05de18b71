// The date and time of an analysis as the BDH+ files write them, from its Date, Heure and
// Minute cells.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

struct date_heure_bdh {
    std::string date;  // as the table holds it, cut before a time
    std::string heure; // hh:mm:ss, every part on two digits
    bool operator==(const date_heure_bdh&) const = default;
};

// D = the trimmed Date cell. "2020-03-01T10:30:00" (a "T" as eleventh character) gives the
// date's first 10 characters and the time after the "T". A date holding a time "h:mm:ss"
// (exactly two ":", the first past the second character) gives the text before the time and
// that time, the time starting at the digits before the first ":". Otherwise the date is D
// and the time Heure + ":" + Minute + ":00", each "00" when empty. Every part of the time is
// zero-padded ("9:5" gives "09:05:00"). A date still holding "00:00:00" is cut before it.
date_heure_bdh date_heure_analyse(std::string_view date, std::string_view heure,
                                  std::string_view minute);

} // namespace ondavia
