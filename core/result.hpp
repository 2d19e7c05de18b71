// Result types of readers and writers: the value, or a message naming file, line and cell.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ondavia {

// Outcome of an operation without a value: success, or a message for the user.
class statut {
public:
    static statut succes() { return statut(); }
    static statut echec(std::string message) {
        statut s;
        s.message_ = std::move(message);
        return s;
    }
    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The failure message (empty on success).
    const std::string& message() const {
        static const std::string vide;
        return message_ ? *message_ : vide;
    }

private:
    std::optional<std::string> message_;
};

// A value, or a failure message.
template <class T> class resultat {
public:
    resultat(T valeur) : valeur_(std::move(valeur)) {}
    resultat(statut echec) : message_(echec.message()) {}
    static resultat echec(std::string message) { return resultat(statut::echec(std::move(message))); }

    bool ok() const { return valeur_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& operator*() { return *valeur_; }
    const T& operator*() const { return *valeur_; }
    T* operator->() { return &*valeur_; }
    const T* operator->() const { return &*valeur_; }
    const std::string& message() const { return message_; }

private:
    std::optional<T> valeur_;
    std::string message_;
};

} // namespace ondavia
