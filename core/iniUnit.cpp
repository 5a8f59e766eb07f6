#include "core/iniUnit.h"

#include "core/SettingsKeys.h"
#include "core/initUnit.h"

namespace aerolune {

namespace {
TVIni g_ini;
}

TVIni& Ini() {
    return g_ini;
}

void LoadSettings() {
    using namespace keys;
    TVArr& store = Config();  // builds the store first: it chooses the settings folder
    g_ini.OpenFile(ConfigSettingsFolder() + kIniFileName);
    if (g_ini.ReadText(kIniSection, kIniFirstTime, "") != "0") {
        store.SetValue(kIsFirstTime, 1);
        g_ini.WriteText(kIniSection, kIniFirstTime, "0");
    } else {
        store.SetValue(kIsFirstTime, "");
    }
    store.SetValue(kVolume, g_ini.ReadText(kIniSection, kVolume, kVolumeDefault));
    TVArr* options = store.GetChild(kOptions);
    for (const char* key : kOptionKeys)
        options->SetValue(key, g_ini.ReadText(kIniSection, key, kOptionDefault));
    options->SetValue(kOptTitleCodePage,
                      g_ini.ReadText(kIniSection, kOptTitleCodePage, kOptTitleCodePageDefault));
}

void SaveSettings() {
    using namespace keys;
    TVArr& store = Config();
    TVArr* options = store.GetChild(kOptions);
    g_ini.WriteText(kIniSection, kVolume, store.GetValue(kVolume));
    for (const char* key : kOptionKeys) g_ini.WriteText(kIniSection, key, options->GetValue(key));
    g_ini.WriteText(kIniSection, kOptTitleCodePage, options->GetValue(kOptTitleCodePage));
}

}  // namespace aerolune
