// Running the computation pass for the program: its options from the settings, the
// constants it reads, and the pass over the session's document after every read.
#pragma once

#include "app/session.hpp"
#include "app/settings.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/constants_files.hpp"
#include "core/result.hpp"

#include <filesystem>

namespace ondavia {

// The options of the pass that the settings file holds (TDS coefficient, the limits and
// spreads of the calcium-bicarbonate correction, tritium C0 and half-life, concentration
// factor, "TDS sans SiO2"); the others keep their defaults.
options_calcul options_depuis_reglages(const reglages_programme& reglages);

// The equilibrium constants: a saved table or a database found in the working directory,
// then the program's directory, then the installed data folder (either may be empty), else
// the built-in rows. Fails with a message naming a file that exists but cannot be used.
resultat<constantes_chargees> charge_constantes_programme(const std::filesystem::path& repertoire,
                                                          const std::filesystem::path& donnees);

// "constantes de <file>" or the built-in values, for the user.
std::string texte_source_constantes(const constantes_chargees& constantes);

// Runs the pass over the session's table with `options` and the session's tables, the
// session's progress watching it; a pH outside 0..14 and a stop on a negative ionic
// strength are told through the question box. The summary is also kept in
// session.dernier_bilan.
bilan_calcul calcule_session(session_ondavia& session, const options_calcul& options);
// The same with the options of the session's computation panel and settings; the
// correction factor row is first fitted to the table's columns.
bilan_calcul calcule_session(session_ondavia& session);

} // namespace ondavia
