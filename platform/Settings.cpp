#include "Settings.h"

Settings::Settings() : settings_("Murvale", "Murvale") {}

std::int64_t Settings::integerForKey(const QString& key) const {
    bool isInteger = false;
    const qlonglong value = storedText(key).value_or(QString()).toLongLong(&isInteger);
    return isInteger ? value : 0;
}

void Settings::setIntegerForKey(std::int64_t value, const QString& key) {
    write(key, QVariant::fromValue<qlonglong>(value));
}

bool Settings::boolForKey(const QString& key, bool defaultValue) const {
    const QString text = storedText(key).value_or(QString());
    if (text.compare("true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0)
        return false;
    bool isInteger = false;
    const qlonglong value = text.toLongLong(&isInteger);
    return isInteger ? value != 0 : defaultValue;
}

void Settings::setBoolForKey(bool value, const QString& key) {
    write(key, value);
}

QString Settings::stringForKey(const QString& key, const QString& defaultValue) const {
    return storedText(key).value_or(defaultValue);
}

void Settings::setStringForKey(const QString& value, const QString& key) {
    write(key, value);
}

QByteArray Settings::dataForKey(const QString& key) const {
    if (settings_.status() != QSettings::NoError)
        return {};
    const QVariant value = settings_.value(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void Settings::setDataForKey(const QByteArray& value, const QString& key) {
    write(key, value);
}

std::optional<QString> Settings::storedText(const QString& key) const {
    if (settings_.status() != QSettings::NoError)
        return std::nullopt;
    // Values read from the file are text; values written in this process keep their type until
    // then. Reading both through their text form gives the same answer before and after a restart.
    const QVariant value = settings_.value(key);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void Settings::write(const QString& key, const QVariant& value) {
    // A value the file already holds needs no write (a start selects the remembered pen again);
    // the file is read again first if another program has changed it since.
    settings_.sync();
    if (holds(key, value))
        return;
    settings_.setValue(key, value);
    settings_.sync();
}

bool Settings::holds(const QString& key, const QVariant& value) const {
    if (settings_.status() != QSettings::NoError || !settings_.contains(key))
        return false;
    const QVariant stored = settings_.value(key);
    if (value.typeId() == QMetaType::QByteArray)
        return stored.typeId() == QMetaType::QByteArray &&
               stored.toByteArray() == value.toByteArray();
    // Values read from the file are text: compared in their text form, as they are read.
    return stored.typeId() != QMetaType::QByteArray && stored.canConvert<QString>() &&
           stored.toString() == value.toString();
}
