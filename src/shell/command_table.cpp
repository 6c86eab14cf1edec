// The command table: every command id that has a case in the router, by family. Ids outside it are
// passed on to the active design window.
#include "shell/command_families.h"

#include "core/ids/command_ids.h"

namespace {

struct CommandRange {
    // Both ends belong to the range, so a single id is written twice, as in {10, 10}. A row whose
    // first is above its last would match nothing.
    WORD first, last;
    CommandFamily family;
};

// Rows are grouped by family, not sorted by id, and neighbouring ids often differ: 5270 is a view
// command, 5271 an edit command and 5272 an import or export command. Widening a range can
// therefore swallow an id that belongs to another group. The convert row is bounded by two named
// ids, so it relies on the interior wall id being the lower one, and it takes in every id numbered
// between them.
const CommandRange kCommandTable[] = {
    // File commands.
    {1, 6, kFileFamily}, {10, 10, kFileFamily}, {5307, 5307, kFileFamily}, {5448, 5448, kFileFamily},
    {5452, 5452, kFileFamily}, {9000, 9000, kFileFamily}, {48000, 48010, kFileFamily},
    // Import, export and printing.
    {9, 9, kImportExportFamily}, {4102, 4108, kImportExportFamily}, {4110, 4111, kImportExportFamily},
    {4114, 4116, kImportExportFamily}, {4118, 4119, kImportExportFamily}, {5000, 5000, kImportExportFamily},
    {5095, 5095, kImportExportFamily}, {5097, 5097, kImportExportFamily}, {5245, 5245, kImportExportFamily},
    {5272, 5273, kImportExportFamily}, {5355, 5355, kImportExportFamily}, {5370, 5370, kImportExportFamily},
    {5376, 5376, kImportExportFamily}, {5420, 5424, kImportExportFamily}, {5429, 5430, kImportExportFamily},
    {5467, 5469, kImportExportFamily}, {5471, 5471, kImportExportFamily}, {5517, 5518, kImportExportFamily},
    {5600, 5600, kImportExportFamily},
    // Edit commands.
    {18, 21, kEditFamily}, {30, 30, kEditFamily}, {5003, 5005, kEditFamily}, {5008, 5008, kEditFamily},
    {5025, 5025, kEditFamily}, {5034, 5039, kEditFamily}, {5041, 5043, kEditFamily}, {5066, 5066, kEditFamily},
    {5105, 5106, kEditFamily}, {5122, 5127, kEditFamily}, {5129, 5133, kEditFamily}, {5135, 5136, kEditFamily},
    {5138, 5138, kEditFamily}, {5140, 5143, kEditFamily}, {5168, 5171, kEditFamily}, {5199, 5199, kEditFamily},
    {5205, 5205, kEditFamily}, {5215, 5216, kEditFamily}, {5271, 5271, kEditFamily}, {5326, 5327, kEditFamily},
    {5335, 5342, kEditFamily}, {5361, 5364, kEditFamily}, {5367, 5369, kEditFamily}, {5381, 5382, kEditFamily},
    {5386, 5389, kEditFamily}, {5391, 5392, kEditFamily}, {5428, 5428, kEditFamily}, {5435, 5435, kEditFamily},
    {5439, 5439, kEditFamily}, {5447, 5447, kEditFamily}, {5450, 5450, kEditFamily}, {5523, 5523, kEditFamily},
    {5534, 5539, kEditFamily}, {IDM_CONVERT_TO_INTERIOR_WALL, IDM_CONVERT_TO_PATIO, kEditFamily},
    // Plan view, floors, plans, grid, display and panes.
    {17, 17, kViewFamily}, {5010, 5012, kViewFamily}, {5018, 5019, kViewFamily}, {5028, 5028, kViewFamily},
    {5030, 5030, kViewFamily}, {5044, 5046, kViewFamily}, {5054, 5056, kViewFamily}, {5058, 5064, kViewFamily},
    {5086, 5092, kViewFamily}, {5100, 5103, kViewFamily}, {5156, 5156, kViewFamily}, {5177, 5177, kViewFamily},
    {5193, 5196, kViewFamily}, {5202, 5202, kViewFamily}, {5206, 5207, kViewFamily}, {5220, 5220, kViewFamily},
    {5236, 5237, kViewFamily}, {5246, 5251, kViewFamily}, {5257, 5257, kViewFamily}, {5259, 5260, kViewFamily},
    {5262, 5266, kViewFamily}, {5270, 5270, kViewFamily}, {5274, 5279, kViewFamily}, {5281, 5282, kViewFamily},
    {5289, 5290, kViewFamily}, {5297, 5298, kViewFamily}, {5300, 5302, kViewFamily}, {5332, 5332, kViewFamily},
    {5343, 5350, kViewFamily}, {5371, 5371, kViewFamily}, {5373, 5374, kViewFamily}, {5390, 5390, kViewFamily},
    {5394, 5403, kViewFamily}, {5405, 5406, kViewFamily}, {5408, 5408, kViewFamily}, {5411, 5411, kViewFamily},
    {5415, 5415, kViewFamily}, {5417, 5419, kViewFamily}, {5425, 5425, kViewFamily}, {5427, 5427, kViewFamily},
    {5433, 5434, kViewFamily}, {5438, 5438, kViewFamily}, {5449, 5449, kViewFamily}, {5451, 5451, kViewFamily},
    {5454, 5454, kViewFamily}, {5466, 5466, kViewFamily}, {5472, 5475, kViewFamily}, {5477, 5482, kViewFamily},
    {5520, 5522, kViewFamily}, {5524, 5524, kViewFamily}, {5544, 5544, kViewFamily}, {5560, 5560, kViewFamily},
    // 3D view, rendering, navigation, lighting and animation.
    {5149, 5155, kView3DFamily}, {5162, 5167, kView3DFamily}, {5179, 5179, kView3DFamily},
    {5189, 5190, kView3DFamily}, {5239, 5241, kView3DFamily}, {5253, 5253, kView3DFamily},
    {5267, 5269, kView3DFamily}, {5283, 5287, kView3DFamily}, {5291, 5294, kView3DFamily},
    {5316, 5320, kView3DFamily}, {5322, 5322, kView3DFamily}, {5325, 5325, kView3DFamily},
    {5333, 5334, kView3DFamily}, {5351, 5354, kView3DFamily}, {5377, 5380, kView3DFamily},
    {5436, 5437, kView3DFamily}, {5440, 5440, kView3DFamily}, {5442, 5446, kView3DFamily},
    {5483, 5485, kView3DFamily}, {5519, 5519, kView3DFamily}, {5525, 5525, kView3DFamily},
    {5529, 5532, kView3DFamily}, {5548, 5549, kView3DFamily}, {5558, 5559, kView3DFamily},
    // Photo-realistic render.
    {5545, 5546, kPhotoRenderFamily}, {5550, 5557, kPhotoRenderFamily},
    // Programs started from the frame.
    {5231, 5231, kCompanionFamily}, {5375, 5375, kCompanionFamily}, {5404, 5404, kCompanionFamily},
    {5407, 5407, kCompanionFamily}, {5426, 5426, kCompanionFamily}, {5470, 5470, kCompanionFamily},
    // Help and options.
    {5111, 5111, kHelpFamily}, {5113, 5113, kHelpFamily}, {5218, 5218, kHelpFamily}, {5356, 5360, kHelpFamily},
    {5383, 5385, kHelpFamily}, {5476, 5476, kHelpFamily}, {5526, 5526, kHelpFamily}, {5541, 5542, kHelpFamily},
    {5700, 5702, kHelpFamily}, {8200, 8200, kHelpFamily},
    // Cases that do nothing: neither passed on nor given to the default frame processing.
    {16, 16, kConsumedFamily}, {22, 22, kConsumedFamily}, {40, 42, kConsumedFamily},
    {5001, 5001, kConsumedFamily}, {5016, 5016, kConsumedFamily}, {5021, 5022, kConsumedFamily},
    {5112, 5112, kConsumedFamily}, {5137, 5137, kConsumedFamily}, {5144, 5144, kConsumedFamily},
    {5147, 5147, kConsumedFamily}, {5412, 5412, kConsumedFamily},
};

} // namespace

// The argument is ignored, so kNoFamily and kConsumedFamily get the same answer as the working
// families. False here does not mean that an id has a case; CommandFamilyOf tells that.
bool IsStandInFamily(CommandFamily) {
    return false;
}

// The id is not looked up, so one that is absent from the table also gets false.
bool IsStandInCommand(WORD) {
    // Every command's work is built; one whose work is taken out again answers true here.
    return false;
}

// Walks the table from the top on each call, so the cost grows with the number of rows but their
// order needs no upkeep.
CommandFamily CommandFamilyOf(WORD id) {
    for (const CommandRange& range : kCommandTable) {
        // The first matching row wins. An id entered in two groups would go to the upper one and
        // the lower entry would have no effect, so moving a command to another family means taking
        // it out of its old range. For 5404 the view rows 5394 to 5403 and 5405 to 5406 both miss,
        // and the companion row further down matches.
        if (id >= range.first && id <= range.last) {
            return range.family;
        }
    }
    // An id in no row is not an error: the router hands it to the active design window. To swallow
    // an id instead, give it a kConsumedFamily row, which makes the router return true.
    return kNoFamily;
}
