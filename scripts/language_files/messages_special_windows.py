# Texts of the special diagrams' windows and the notices of their drawing passes:
# (number, where, fr, en, de, es).
M = [
(2050, "Riverside: points held at an end of the conductivity axis (%1 count, %2 and %3 the axis ends)", "%1 analyse(s) hors de l'axe des conductivités (%2 à %3 µS/cm) : placée(s) au bord du diagramme.", "%1 analysis(es) beyond the conductivity axis (%2 to %3 µS/cm): placed at the edge of the diagram.", "%1 Analyse(n) außerhalb der Leitfähigkeitsachse (%2 bis %3 µS/cm): am Rand des Diagramms eingetragen.", "%1 análisis fuera del eje de conductividades (%2 a %3 µS/cm): situado(s) en el borde del diagrama."),
]
