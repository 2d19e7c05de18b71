# Texts of the main window's computation summary and of the computation's notices:
# (number, where, fr, en, de, es). "%1", "%2" are replaced by the values the code gives.
M = [
(1380, "computation summary: range of Bal% and of cC%, \" \" + 1380 + \" \" + range + \" % \"", "étendue =", "range =", "Spannweite =", "rango ="),
(1381, "computation: row %1 holds a pH out of 0..14 (%2)", "la ligne n° %1 contient un pH erroné de %2", "row %1 holds a wrong pH of %2", "Zeile %1 enthält einen falschen pH-Wert von %2", "la fila n.º %1 contiene un pH erróneo de %2"),
(1382, "computation: row %1 gives a negative ionic strength", "la ligne n° %1 donne une force ionique négative : calcul arrêté", "row %1 gives a negative ionic strength: computation stopped", "Zeile %1 ergibt eine negative Ionenstärke: Berechnung angehalten", "la fila n.º %1 da una fuerza iónica negativa: cálculo detenido"),
]
