# Numbered texts of ondavia-cli's own messages (same entries as messages.py).
M = [
(1129, "ondavia-cli: INPUT does not exist, after \"ondavia-cli : \" + path + \" : \"", "fichier introuvable (vérifiez le chemin et le dossier de travail)", "file not found (check the path and the working folder)", "Datei nicht gefunden (Pfad und Arbeitsordner prüfen)", "archivo no encontrado (compruebe la ruta y la carpeta de trabajo)"),
]
