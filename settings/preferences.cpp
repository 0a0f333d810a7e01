#include "settings/preferences.h"

#include "settings/programfolder.h"

#include <QSettings>

namespace Preferences {

namespace {

const QString SameContextKey = QStringLiteral("SharedKeys/SameContextOnly");
const QString KeysInUseKey = QStringLiteral("KeySelector/ShowKeysInUse");

bool value(const QString &key, bool fallback)
{
    const QSettings settings(path(), QSettings::IniFormat);
    return settings.value(key, fallback).toBool();
}

void setValue(const QString &key, bool on)
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue(key, on);
}

} // namespace

QString path() { return ProgramFolder::settingsFile(QStringLiteral("/Tolvane.ini")); }

bool sameContextOnly() { return value(SameContextKey, false); }
void setSameContextOnly(bool on) { setValue(SameContextKey, on); }

bool showKeysInUse() { return value(KeysInUseKey, true); }
void setShowKeysInUse(bool on) { setValue(KeysInUseKey, on); }

} // namespace Preferences
