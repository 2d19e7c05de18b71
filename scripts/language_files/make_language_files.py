#!/usr/bin/python3
"""Writes the four standard language files, the table of used numbers and the list of used
numbers checked by tests/io/language_files_shipped_test.cpp.

Run from anywhere: /usr/bin/python3 scripts/language_files/make_language_files.py
A standard file holds every number from 1 to the last, in order; a number that no text uses
holds "-". Files are Windows-1252 with CR LF line ends.
"""
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
sys.path.insert(0, ICI)
from messages import M  # noqa: E402

LANGUES = [("fr", 2), ("en", 3), ("de", 4), ("es", 5)]
# The highest number in the files is the highest number with a text (at least the last
# standard one, 1128); free numbers below it hold "-".
DERNIER = max([1128] + [e[0] for e in M])


def verifie():
    vus = set()
    for entree in M:
        n = entree[0]
        assert n not in vus, f"number {n} twice"
        assert 1 <= n <= DERNIER, n
        vus.add(n)
        for langue, i in LANGUES:
            t = entree[i]
            assert t.strip() and t.strip() != "-", (n, langue)
            assert t == t.rstrip(), f"{n} {langue}: trailing space cannot be stored"
            assert "\n" not in t and "\r" not in t, (n, langue)
            t.encode("cp1252")
    return vus


def ecrit_langue(langue, i):
    textes = {e[0]: e[i] for e in M}
    lignes = [f"{n} {textes.get(n, '-')}" for n in range(1, DERNIER + 1)]
    chemin = os.path.join(RACINE, "data", f"Ondavia_lng.{langue}.txt")
    with open(chemin, "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))


def ecrit_table():
    lignes = [
        "# Numbers of the language files",
        "",
        "Every caption and message of the program is message n of the language file in force",
        "(`data/Ondavia_lng.fr.txt`, `.en.txt`, `.de.txt`, `.es.txt`; one line per number, in order",
        f"from 1 to {DERNIER}, a free number holding `-`). The table lists the numbers that the program",
        "uses, where, and the French text. The files are generated from `scripts/language_files/messages.py` by",
        "`scripts/language_files/make_language_files.py`: add a caption there, on a free number (any number absent",
        "from this table), in the four languages, and run the script.",
        "",
        "A text starting with a space keeps it (two spaces after the number in the file); a text",
        "cannot end with a space, since the loader trims the end of every line, so texts that the",
        "code joins to a following value end with a word, \":\", \"<\" or \"n°\".",
        "",
        "| number | where it is used | French text |",
        "|---|---|---|",
    ]
    for n, ou, fr, *_ in sorted(M):
        cellule = fr.replace("|", "\\|")
        if cellule != cellule.lstrip():
            cellule = "␣" + cellule.lstrip()
        lignes.append(f"| {n} | {ou.replace('|', chr(92) + '|')} | {cellule} |")
    lignes += [
        "",
        "`␣` marks a leading space.",
        "",
        "## Readings to keep in mind",
        "",
        "- Message 9 opens with its accelerator marker (`&Quitter`, `&Quit`, `&Beenden`, `&Salir`):",
        "  nothing stands before the marker, so the message box's letter for Yes is the one after it.",
        "  Message 101 (the final quit question) is the same word without the marker.",
        "- Message 2 is `Fichier`, the numbered-display example (`2 Fichier`); number 12 is only the",
        "  example of an overlay line and is free.",
        "- Texts that the code joins directly to a value (137, 689, 969, 1067, 1122, 1123 end with",
        "  \":\"; 514, 976, 1118 end with \"n°\"; 109 is followed by \"(*.xls\" without a space) read",
        "  without a space before the value, which is the most a file line can hold.",
        "- The Piper water-type blocks (898 to 933) follow the classic facies: diamond top, quadrants",
        "  and vertices, then the corners and centre of the cation and anion triangles.",
        "- A text holding \"%1\", \"%2\"... receives the values the code gives there (the texts of the",
        "  ternary zones, of the Piper pass, of the computation's notices): a translation may move the",
        "  markers but keeps every one of them, which tests/io/language_files_shipped_test.cpp checks.",
        "- The logic below the windows takes its numbered texts with texte_message_ou(n, French text):",
        "  without a language file (ondavia-cli) it writes that French text, which the French file",
        "  repeats word for word.",
        "",
    ]
    with open(os.path.join(RACINE, "docs", "language-numbers.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lignes))


def met_a_jour_test(numeros):
    """Rewrites the list of used numbers between the markers of the test."""
    chemin = os.path.join(RACINE, "tests", "io", "language_files_shipped_test.cpp")
    if not os.path.exists(chemin):
        return
    texte = open(chemin, encoding="utf-8").read()
    valeurs = [str(n) for n in sorted(numeros)]
    rangs = ["    " + ", ".join(valeurs[k:k + 16]) + "," for k in range(0, len(valeurs), 16)]
    nouveau = re.sub(r"(// numbers: begin\n).*?[ ]*(// numbers: end)",
                     lambda m: m.group(1) + "\n".join(rangs) + "\n    " + m.group(2), texte, flags=re.S)
    if nouveau != texte:
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(nouveau)


if __name__ == "__main__":
    numeros = verifie()
    for langue, i in LANGUES:
        ecrit_langue(langue, i)
    ecrit_table()
    met_a_jour_test(numeros)
    print(f"{len(numeros)} numbers with a text, files of {DERNIER} lines")
