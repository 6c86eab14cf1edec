// Preference readers in their least form: the defaults of AppState stay in force until the
// preferences file work reads them.
#include "shell/preferences.h"

#include "core/app_state.h"

void ReadThemeColorSettings() {}
void ClearSnapToolsFlag() {
    g_App.snapToolsFlag = 0;
}
void ReadColorRampSetting() {}
void ReadManualUpdateSetting() {}
void ReadPropertiesNoteSetting() {}
void ReadRightClickHelpSetting() {}
void ReadAlertMessageSettings() {}
void ReadMiniTaskBarSetting() {}
void ReadLotExtendSetting() {}
void ReadWelcomeSettings() {}
void ReadEnhancedHighlightSetting() {}
void ReadRenderModeSetting() {}
void ReadToolGuidesSetting() {}
void BuildRecentDesignsMenu() {}
