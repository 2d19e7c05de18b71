// Opening in.pqi in an interactive PHREEQC: the setup file read as its help says, the
// programs tried without it, through a launcher that records what it was asked.
#include "external/phreeqc/phreeqc_interactive.hpp"

#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <set>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Stands in for the system launcher: trouve reports only names listed in presents, execute returns
// an empty result, and demarre records each request in appels and answers demarre_ok, so a test
// sees what would have been started without starting anything.
struct lanceur_note : lanceur_programmes {
    std::set<std::string> presents;
    bool demarre_ok = true;
    struct appel {
        fs::path programme;
        std::vector<std::string> arguments;
        fs::path dossier;
    };
    std::vector<appel> appels;
    std::optional<fs::path> trouve(const std::string& nom) override {
        if (!presents.count(nom)) return std::nullopt;
        // A bare name is placed under /usr/bin as if found on the PATH, while a name with a slash
        // is kept: "phreeqci2" gives "/usr/bin/phreeqci2", and "/opt/phreeqci/phreeqci.sh" stays
        // as is.
        return fs::path(nom.find('/') == std::string::npos ? "/usr/bin/" + nom : nom);
    }
    fin_programme execute(const fs::path&, const std::vector<std::string>&,
                          const fs::path&) override {
        return {};
    }
    bool demarre(const fs::path& p, const std::vector<std::string>& a, const fs::path& d) override {
        appels.push_back({p, a, d});
        return demarre_ok;
    }
};

TEST(phreeqc_interactif, fichier_de_reglage_dossier_puis_programme) {
    test::dossier_temporaire d;
    // The setup file holds a quoted line, a blank line, a folder padded with spaces and a program
    // name, all with CR LF endings; the launch below shows the folder trimmed and joined to the
    // name.
    d.ecrit(fichier_rep_winphreeqc,
            "' dossier, puis programme\r\n\r\n  /opt/phreeqci  \r\nphreeqci.sh\r\n");
    lanceur_note l;
    l.presents = {"/opt/phreeqci/phreeqci.sh"};
    const auto o = ouvre_phreeqc_interactif(d.chemin(), d / "in.pqi", l);
    EXPECT_EQ(o.etat, ouverture_interactive::issue::lance);
    EXPECT_TRUE(o.du_fichier);
    EXPECT_EQ(o.commande, "/opt/phreeqci/phreeqci.sh \"" + (d / "in.pqi").string() + "\"");
    ASSERT_EQ(l.appels.size(), 1u);
    EXPECT_EQ(l.appels[0].programme, fs::path("/opt/phreeqci/phreeqci.sh"));
    EXPECT_EQ(l.appels[0].arguments, std::vector<std::string>{(d / "in.pqi").string()});
    // The program runs from the folder named in the setup file with the input path as its only
    // argument, while the command line shown wraps that path in double quotes.
    EXPECT_EQ(l.appels[0].dossier, fs::path("/opt/phreeqci"));
    EXPECT_NE(aide_rep_winphreeqc(d.chemin()).find("1re ligne"), std::string::npos);
}

TEST(phreeqc_interactif, fichier_errone_ou_programmes_introuvables) {
    test::dossier_temporaire d;
    lanceur_note l;
    // A folder alone, then a folder whose program is not there, are both reported as
    // fichier_errone rather than introuvable.
    d.ecrit(fichier_rep_winphreeqc, "/opt/absent\r\n");
    EXPECT_EQ(ouvre_phreeqc_interactif(d.chemin(), d / "in.pqi", l).etat,
              ouverture_interactive::issue::fichier_errone);
    d.ecrit(fichier_rep_winphreeqc, "/opt\r\nabsent\r\n");
    EXPECT_EQ(ouvre_phreeqc_interactif(d.chemin(), d / "in.pqi", l).etat,
              ouverture_interactive::issue::fichier_errone);
    // Without the setup file and with no program known to the launcher, the result is introuvable,
    // and none of the three attempts started anything.
    fs::remove(d / fichier_rep_winphreeqc);
    EXPECT_EQ(ouvre_phreeqc_interactif(d.chemin(), d / "in.pqi", l).etat,
              ouverture_interactive::issue::introuvable);
    EXPECT_TRUE(l.appels.empty());
    // With the file gone, the programs are tried by name, and "phreeqci2" being known is enough to
    // launch.
    l.presents = {"phreeqci2"};
    const auto o = ouvre_phreeqc_interactif(d.chemin(), d / "in.pqi", l);
    EXPECT_EQ(o.etat, ouverture_interactive::issue::lance);
    ASSERT_EQ(l.appels.size(), 1u);
    EXPECT_EQ(l.appels[0].programme, fs::path("/usr/bin/phreeqci2"));
}

} // namespace
} // namespace ondavia
