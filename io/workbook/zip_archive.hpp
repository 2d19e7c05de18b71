// Reading entries of a zip archive (the container of .xlsx and .ods workbooks) with a bound
// on what an entry may inflate to.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace ondavia {

class archive_zip {
  public:
    // Opens the archive read-only; fails with a message naming the file.
    static resultat<archive_zip> ouvre(const std::filesystem::path& chemin);

    bool contient(const std::string& nom) const;
    // The inflated bytes of entry `nom`; fails when it is missing, damaged, or would
    // inflate beyond octets_max_entree (a zip bomb).
    resultat<std::string> lit(const std::string& nom) const;

  private:
    struct fermeture {
        void operator()(void* z) const;
    };
    std::filesystem::path chemin_;
    std::shared_ptr<void> zip_;
};

} // namespace ondavia
