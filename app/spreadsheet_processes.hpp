// "Terminer les processus EXCEL": ending the spreadsheet program's processes, after a
// question, one at a time, with a report of how many were ended.
#pragma once

#include "app/platform/processes.hpp"

#include <string>

namespace ondavia {

struct reglages_programme;

// With Excel as the spreadsheet program the processes named EXCEL, otherwise those named
// soffice: none found gives a message; otherwise the question (with the count) and, on
// Yes, each process is ended and the number ended is reported. Questions and messages go
// through questions_courantes(). Returns the number of processes ended.
int termine_processus_tableur(const reglages_programme& reglages, processus_systeme& systeme);

} // namespace ondavia
