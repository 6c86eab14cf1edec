// The preferences file QNPREFS.INI: the readers start-up calls, in its order. Each leaves its
// defaults in AppState when the per-user data folder is missing.
#pragma once

void ReadThemeColorSettings();
void ClearSnapToolsFlag();
void ReadColorRampSetting();
void ReadManualUpdateSetting();
void ReadPropertiesNoteSetting();
void ReadRightClickHelpSetting();
void ReadAlertMessageSettings();
void ReadMiniTaskBarSetting();
void ReadLotExtendSetting();
void ReadWelcomeSettings();
void ReadEnhancedHighlightSetting();
void ReadRenderModeSetting();
void ReadToolGuidesSetting();

// Rebuilds the "Open &Recent" submenu of the File menu from the preferences.
void BuildRecentDesignsMenu();
