// Gathering records into batches instead of drawing them: the general drawers of both frames
// (DrawSceneRecordFast, DrawSceneRecordTextured) send nothing to OpenGL while a gathering runs,
// and add each record's faces to the batch of the drawing state they would have set, at the step
// that keeps the record after the records gathered before it that lie near it (OverlapSteps).
// Private to the drawers.
#pragma once
#include <cstdint>

class SceneBatches;
struct BatchArrays;
struct RecordPaint;
struct SceneRecord;

// Starts gathering into `bases` (ordinary passes) and `decals` (decal passes); each call starts
// afresh. Null for both: the drawers draw again.
void GatherRecords(SceneBatches* bases, SceneBatches* decals);
// Pauses the gathering under way (records are drawn again) and resumes it, its steps kept.
void PauseGathering(bool paused);
// Whether a record gathered since the gathering started lies near `record` (its children and
// cutters too), so that `record`, drawn now, could show where that one should.
bool GatheredRecordsReach(const SceneRecord* record);

// The arrays a drawer adds the faces of the paint's record in `pass` to, or null when no gathering
// runs for that pass. `nearest` and `replacing` are how a decal pass binds and lays its picture.
BatchArrays* GatheringArrays(const RecordPaint& paint, int16_t pass, bool nearest, bool replacing);

// While gathering: a record and its decal drawn by `drawer`, the record's pixels marked for the
// decal (which the decal pass needs, drawn after every surface instead of right after its own).
void GatherRecordWithDecal(SceneRecord* record, void (*drawer)(SceneRecord*, int16_t));
