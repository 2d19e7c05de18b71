// Shared pieces of the PHREEQC tests: the shared run data, a real PHREEQC when there is one,
// and tables built from comma lines.
#pragma once

#include "core/analysis_table.hpp"
#include "io/data_file.hpp"
#include "io/document.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia::test {

// The real PHREEQC runs of 40 waters (absent on a machine without the shared folder).
inline std::filesystem::path donnees_phreeqc() {
    return std::filesystem::path(ONDAVIA_PARTAGE) / "data" / "phreeqc";
}

// The fixtures of these tests.
inline std::filesystem::path fixtures_phreeqc() {
    return std::filesystem::path(ONDAVIA_FIXTURES) / "phreeqc";
}

// Reads a data file's analyses into a table; fails the test when it cannot.
inline table_analyses table_de(const std::filesystem::path& fichier) {
    document_ondavia doc;
    auto lu = lit_fichier_donnees(fichier.string(), false, doc);
    EXPECT_TRUE(lu.ok()) << lu.message();
    return doc.table;
}

} // namespace ondavia::test
