// The property panel of the selected object kind or the current tool.
#pragma once

// Rebuilds the property panel for the selection (`rebuild` 1) or only refreshes its values.
void UpdatePropertyPanel(int rebuild);
