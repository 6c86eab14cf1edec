// Switching all light fixtures.
#include "view3d/lighting/light_switches.h"

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "io/symbol_codes.h"

namespace {

// The switch (IntParams[0], nonzero = off) and the glow (Age, 1 = no halo) of a light.
void SetSwitch(PlanObject* light, bool off) {
    light->IntParams[0] = off ? 1 : 0;
    light->Age = off ? 1.0f : 0.0f;
}

// Fixtures that have an ambient ring lose it when switched off and get it when switched on.
bool HasAmbientRing(int16_t code) {
    switch (code) {
    case SymbolCode::RecessedLight: case SymbolCode::HeatVentLight: case SymbolCode::VentLight:
    case SymbolCode::RecessedUpLight: case SymbolCode::PointLightUp: case SymbolCode::PointLightDown:
    case SymbolCode::PointLight:
        return true;
    default:
        return false;
    }
}

bool HasSwitchOnly(int16_t code) {
    return code == SymbolCode::FixtureLight || code == SymbolCode::LandscapeLightUp ||
           code == SymbolCode::LandscapeLightDown || code == SymbolCode::PathLight;
}

} // namespace

void SwitchAllLights(bool off) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group) {
                for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                    if (HasAmbientRing(member->Kind)) {
                        SetSwitch(member, off);
                        // The ambient flag of a fixture member.
                        member->Material = off ? 0 : 1;
                    } else if (HasSwitchOnly(member->Kind)) {
                        SetSwitch(member, off);
                    }
                }
            } else if (obj->Kind == ObjectKind::Wall) {
                for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                    if (member->Kind == ObjectKind::WallSymbol && member->Subkind == SymbolCode::FloodLight) {
                        SetSwitch(member, off);
                    }
                }
            }
        }
    }
}
