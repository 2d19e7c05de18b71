// Ending the spreadsheet program's processes: the names looked for, the question with the
// count, and the report, against a stand-in for the system.
#include "app/settings.hpp"
#include "app/spreadsheet_processes.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

#include <map>

namespace ondavia {
namespace {

// Processes by name; ending one removes it, except those that refuse.
struct systeme_factice : processus_systeme {
    std::map<int, std::string> processus;
    std::vector<int> refusent;
    std::vector<std::string> noms_cherches;
    std::vector<int> cherche(const std::string& nom) override {
        noms_cherches.push_back(nom);
        std::vector<int> r;
        for (const auto& [pid, n] : processus)
            if (nom_executable(n) == nom_executable(nom)) r.push_back(pid);
        return r;
    }
    bool termine(int pid) override {
        if (std::find(refusent.begin(), refusent.end(), pid) != refusent.end()) return false;
        return processus.erase(pid) > 0;
    }
};

TEST(processus_tableur, noms_d_executables) {
    EXPECT_EQ(nom_executable("/usr/lib/libreoffice/program/soffice.bin"), "soffice");
    EXPECT_EQ(nom_executable("C:\\Program Files\\Office\\EXCEL.EXE"), "excel");
    EXPECT_EQ(nom_executable("soffice"), "soffice");
}

TEST(processus_tableur, question_puis_compte_rendu) {
    reglages_programme r;
    {
        test::questions_scriptees q({'O'});
        systeme_factice s;
        s.processus = {{10, "/opt/lo/soffice.bin"}, {11, "soffice"}, {12, "bash"}, {13, "oosplash"}};
        s.refusent = {11};
        EXPECT_EQ(termine_processus_tableur(r, s), 1);
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(q.boite.questions[0].texte, "Terminer tous les  processus Open/LibreOffice en cours ?\n n=2");
        ASSERT_EQ(q.boite.messages.size(), 1u);
        EXPECT_EQ(q.boite.messages[0], "1  process Open/LibreOffice stoppé(s)");
        EXPECT_TRUE(s.processus.count(12) && s.processus.count(11));
    }
    {
        r.tableur = tableur_excel;
        test::questions_scriptees q({'N'});
        systeme_factice s;
        s.processus = {{20, "EXCEL.EXE"}};
        EXPECT_EQ(termine_processus_tableur(r, s), 0);
        EXPECT_EQ(q.boite.questions.at(0).texte, "Terminer tous les  processus EXCEL en court ?\n n=1");
        EXPECT_TRUE(s.processus.count(20)); // No ends nothing
    }
    {
        test::questions_scriptees q;
        systeme_factice s;
        EXPECT_EQ(termine_processus_tableur(r, s), 0);
        EXPECT_TRUE(q.boite.questions.empty());
        EXPECT_EQ(q.boite.messages.at(0), "Pas de processus EXCEL en court");
    }
}

TEST(processus_tableur, lecture_de_proc) {
    // The test program itself is found by its own name, and never ended by the program.
    processus_du_systeme systeme;
    const std::vector<int> moi = systeme.cherche("test_app");
    EXPECT_FALSE(moi.empty());
    EXPECT_TRUE(systeme.cherche("aucun-programme-de-ce-nom").empty());
}

} // namespace
} // namespace ondavia
