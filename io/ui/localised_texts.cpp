// Captions by number: a list of bindings from objects to numbered messages.
#include "io/ui/localised_texts.hpp"

#include "io/message_catalogue.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace ondavia {

namespace {

// A binding pairs a guarded pointer, which becomes null when its object is destroyed, with the
// writer that sets that object's text.
struct liaison {
    QPointer<QObject> objet;
    std::function<void(QObject*)> ecrit;
};

std::vector<liaison>& liaisons() {
    static std::vector<liaison> toutes;
    return toutes;
}

// The QWidget case comes last because menus, group boxes, buttons, labels and line edits are
// widgets too; placed earlier, it would set their window title instead. An object of any other
// type is left unchanged.
void ecrit_legende(QObject* objet, const QString& texte) {
    if (auto* menu = qobject_cast<QMenu*>(objet)) {
        menu->setTitle(texte);
    } else if (auto* action = qobject_cast<QAction*>(objet)) {
        action->setText(texte);
    } else if (auto* groupe = qobject_cast<QGroupBox*>(objet)) {
        groupe->setTitle(texte);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(objet)) {
        bouton->setText(texte);
    } else if (auto* etiquette = qobject_cast<QLabel*>(objet)) {
        etiquette->setText(texte);
    } else if (auto* saisie = qobject_cast<QLineEdit*>(objet)) {
        saisie->setText(texte);
    } else if (auto* fenetre = qobject_cast<QWidget*>(objet)) {
        fenetre->setWindowTitle(texte);
    }
}

// Shared by every hint binding and read only when those bindings run, so a change shows only after
// the next applique_textes().
bool aide_active = false;

// The text is written once at binding time, so a caption is right even before the first
// applique_textes(). A null object gets neither text nor binding.
void lie(QObject* objet, std::function<void(QObject*)> ecrit) {
    if (!objet) return;
    ecrit(objet);
    liaisons().push_back({objet, std::move(ecrit)});
}

} // namespace

QString message_qt(int n) {
    return QString::fromStdString(texte_message(n));
}

void legende(QObject* objet, int n) {
    lie(objet, [n](QObject* o) { ecrit_legende(o, message_qt(n)); });
}

void infobulle(QWidget* controle, int n) {
    lie(controle, [n](QObject* o) {
        static_cast<QWidget*>(o)->setToolTip(aide_active ? message_qt(n) : QString());
    });
}

void definit_aide_flottante(bool active) {
    aide_active = active;
}

bool aide_flottante() {
    return aide_active;
}

void element_liste(QComboBox* liste, int rang, int n) {
    lie(liste, [rang, n](QObject* o) {
        auto* l = static_cast<QComboBox*>(o);
        // Pads the list with empty items up to `rang`, so items can be bound in any order.
        // Example: binding rang 2 on an empty list adds three items and then sets the third.
        while (l->count() <= rang)
            l->addItem(QString());
        l->setItemText(rang, message_qt(n));
    });
}

void legende_composee(QObject* objet, std::function<QString()> compose) {
    lie(objet, [compose = std::move(compose)](QObject* o) { ecrit_legende(o, compose()); });
}

void texte_localise(QObject* objet, std::function<void()> ecrit) {
    lie(objet, [ecrit = std::move(ecrit)](QObject*) { ecrit(); });
}

void applique_textes() {
    auto& toutes = liaisons();
    // Dropping dead bindings first keeps the list from growing with every window that is closed.
    std::erase_if(toutes, [](const liaison& l) { return l.objet.isNull(); });
    // A binding may create others (a window built on its first caption): index, not iterator.
    for (std::size_t k = 0; k < toutes.size(); ++k)
        if (QObject* o = toutes[k].objet.data()) {
            // Copied before the call: a binding that adds others can reallocate the vector, and a
            // reference to the stored function would then dangle.
            const auto ecrit = toutes[k].ecrit; // the list may grow during the call
            ecrit(o);
        }
}

int nombre_de_legendes() {
    auto& toutes = liaisons();
    std::erase_if(toutes, [](const liaison& l) { return l.objet.isNull(); });
    return static_cast<int>(toutes.size());
}

} // namespace ondavia
