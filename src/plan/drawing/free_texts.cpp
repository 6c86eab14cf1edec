// Turned single-line texts and texts wrapped in a box.
#include "plan/drawing/free_texts.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "plan/drawing/plan_texts.h"

namespace {

// A turned text's box reaches this far either side of its baseline's middle, whatever its font.
constexpr float kHalfBoxHeight = 10.0f;

struct TextParts {
    PathPoint* p[4];
    const char* text;
    const LOGFONTA* font;
};

// The four box points, the string and the font of a text object; false when one is missing or
// there is no design to draw in.
bool PartsOf(HDC dc, PlanObject* obj, TextParts* parts) {
    if (!dc || !obj || !CurrentDesignSettings() || !obj->KindData || !obj->FontRecord) {
        return false;
    }
    PathPoint* p = obj->FirstPoint;
    for (int i = 0; i < 4; ++i, p = p ? p->Next : nullptr) {
        if (!p) {
            return false;
        }
        parts->p[i] = p;
    }
    parts->text = static_cast<const char*>(obj->KindData);
    parts->font = obj->FontRecord;
    return true;
}

} // namespace

void DrawRotatedText(HDC dc, PlanObject* obj) {
    TextParts parts;
    if (!PartsOf(dc, obj, &parts)) {
        return;
    }
    int height = 0;
    const int halfWidth = MeasureTextWidth(dc, parts.text, parts.font, &height) / 2;
    if (halfWidth <= 0) {
        return;
    }
    // Hit tests and the selection read the half width and the refitted box.
    obj->IntParams[0] = halfWidth;
    PathPoint** p = parts.p;
    const float cx = (p[0]->X + p[2]->X) / 2.0f, cy = (p[0]->Y + p[2]->Y) / 2.0f;
    const float theta = (float)(obj->Params[0] * kRadiansPerDegree);
    float dx, dy, ex, ey;
    PolarOffset(theta, (float)halfWidth, &dx, &dy);
    PolarOffset(theta + kQuarterTurnF, kHalfBoxHeight, &ex, &ey);
    p[0]->X = cx - dx - ex, p[0]->Y = cy - dy - ey;
    p[1]->X = cx + dx - ex, p[1]->Y = cy + dy - ey;
    p[2]->X = cx + dx + ex, p[2]->Y = cy + dy + ey;
    p[3]->X = cx - dx + ex, p[3]->Y = cy - dy + ey;
    UpdateObjectBoundsAll(obj);
    DrawPlanTextWithFont(dc, parts.text, cx, cy, obj->Params[0], parts.font);
    if (g_App.dxfExportActive) {
        WriteExportText(parts.text, p[0]->X, -p[0]->Y, obj->Params[0], parts.font);
    }
}

void DrawMultiLineText(HDC dc, PlanObject* obj) {
    TextParts parts;
    if (!PartsOf(dc, obj, &parts)) {
        return;
    }
    const PathPoint* a = parts.p[0];
    const PathPoint* c = parts.p[2];
    const float left = std::fmin(a->X, c->X), right = std::fmax(a->X, c->X);
    const float top = std::fmin(a->Y, c->Y), bottom = std::fmax(a->Y, c->Y);
    const float box[4] = {top, left, bottom, right};
    DrawPlanTextInRect(dc, parts.text, box, parts.font, (int16_t)obj->IntParams[0]);
    if (g_App.dxfExportActive) {
        WriteExportText(parts.text, left, -bottom, 0.0f, parts.font);
    }
}
