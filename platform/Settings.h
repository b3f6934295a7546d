#pragma once

// The user-defaults store: named integers, booleans and strings that survive restarts, kept by
// QSettings for the organisation and application "Murvale". Every write reaches the disk at once;
// one of the value already stored changes nothing.

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>

class Settings {
public:
    Settings();

    // 0 for a key never written, a value that is not a whole decimal number (such as "abc" or
    // 1.5) and a store that cannot be read.
    std::int64_t integerForKey(const QString& key) const;
    void setIntegerForKey(std::int64_t value, const QString& key);

    // "true"/"false" (any case) or a whole number, 0 being false; defaultValue otherwise.
    bool boolForKey(const QString& key, bool defaultValue) const;
    void setBoolForKey(bool value, const QString& key);

    // defaultValue for a key never written, a value without a text form (a list) and a store
    // that cannot be read.
    QString stringForKey(const QString& key, const QString& defaultValue) const;
    void setStringForKey(const QString& value, const QString& key);

    // Bytes, such as a window's saved geometry; empty for a key never written, a value of
    // another kind and a store that cannot be read.
    QByteArray dataForKey(const QString& key) const;
    void setDataForKey(const QByteArray& value, const QString& key);

private:
    // The stored value of key in its text form; absent when there is none to be had.
    std::optional<QString> storedText(const QString& key) const;
    void write(const QString& key, const QVariant& value);
    // Whether the store holds value under key already, in the form it is read back.
    bool holds(const QString& key, const QVariant& value) const;

    QSettings settings_;
};
