// The ray tracer: a bounding-volume hierarchy over the scene's triangles, cameras of the three
// navigation modes, lights with shadows, textures, translucency, reflections and the outdoor
// effects. The picture is drawn in tiles by a few threads; the abort flag is read per tile.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "photorender/engine_scene.h"

namespace {

// Prepares the scene once, then answers one camera ray at a time and paints the averaged answers
// into the picture. Build sorts the triangles into a box tree, stores their face normals and fixes
// the camera. After that the Tracer is only read, so the worker threads share it without locks. A
// camera ray goes from Sample to Trace, which finds the nearest surface through Intersect, lights
// it with LightAt (sending shadow rays back into the same tree) and calls itself for mirrored and
// see-through surfaces. TraceScene runs these steps in order, then draws halos and snowflakes over
// the finished pixels.
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;
constexpr float kFar = 1e30f;
constexpr int kTile = 32;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

// Starts inside out, so the first Add sets both corners to that point.
struct Box {
    Vec3 lo = {kFar, kFar, kFar}, hi = {-kFar, -kFar, -kFar};
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

// Inner nodes use left and right, leaves use first and count. The range first to first + count - 1
// counts places in order_, not triangle numbers.
struct Node {
    Box box;
    int left = -1, right = -1; // children, or -1 in a leaf
    int first = 0, count = 0;  // triangles of a leaf
};

// dir has unit length in the rays built here, so a hit's t is also its distance in scene units.
// inv holds the reciprocals of dir, which spares HitsBox its divisions.
struct Ray {
    Vec3 origin, dir, inv;
};

Ray MakeRay(Vec3 origin, Vec3 dir) {
    return {origin, dir, {1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z}};
}

// b1 and b2 are the weights of corners b and c at the hit point; corner a gets 1 - b1 - b2. t
// starts at kFar, so a fresh Hit limits nothing in Intersect.
struct Hit {
    float t = kFar;
    int triangle = -1;
    float b1 = 0, b2 = 0;
};

// The scene prepared for tracing.
class Tracer {
public:
    // Only references are kept, so the settings and the scene must outlive the tracer.
    Tracer(const RenderSettings& s, const Scene& scene) : s_(s), scene_(scene) {}

    // Must run once, before Sample or Project. A second run would append another tree to nodes_
    // and add the ambient lights again.
    void Build() {
        order_.resize(scene_.triangles.size());
        for (size_t i = 0; i < order_.size(); ++i) {
            order_[i] = (int)i;
        }
        // Indexed by the triangle's number in the scene, so the reordering of order_ in BuildNode
        // does not disturb it.
        normals_.resize(scene_.triangles.size());
        for (size_t i = 0; i < scene_.triangles.size(); ++i) {
            const Triangle& t = scene_.triangles[i];
            normals_[i] = Normalize(Cross(t.b - t.a, t.c - t.a));
        }
        if (!order_.empty()) {
            nodes_.reserve(order_.size() * 2 / 3 + 2);
            BuildNode(0, (int)order_.size());
        }
        for (const Light& l : scene_.lights) {
            // Lights of kind 2 have no place or direction, so they are summed here once and
            // LightAt returns black for them.
            if (l.kind == 2) {
                ambient_ += l.intensity;
            }
        }
        SetUpCamera();
    }

    // Colour of one camera sample (x and y in pixels, fractions allowed).
    Vec3 Sample(float px, float py, int width, int height) const {
        const float aspect = (float)width / height;
        // Maps the pixel to -1..1 and scales it to a plane one unit ahead of the eye. At 800 by
        // 600, px 400 gives 0 and px 800 gives tanHalf_ * 4/3. The field of view is therefore
        // vertical, and a wider picture shows more at the sides.
        const float sx = (2.0f * px / width - 1.0f) * tanHalf_ * aspect;
        // Pixel rows count downwards while up_ points up, hence the reversed sign.
        const float sy = (1.0f - 2.0f * py / height) * tanHalf_;
        const Vec3 dir = Normalize(forward_ + right_ * sx + up_ * sy);
        // The last two arguments are the place in the picture as fractions. They travel unchanged
        // through reflections and see-through surfaces, so Backdrop gives one pixel the same
        // backdrop point whichever way its ray went.
        Vec3 colour = Trace(MakeRay(eye_, dir), 0, px / width, py / height);
        return colour;
    }

    bool Final() const {
        return s_.finalRender != 0;
    }

    // Where a world point lands in the picture; false behind the eye.
    bool Project(Vec3 p, int width, int height, float* x, float* y) const {
        const Vec3 d = p - eye_;
        const float depth = Dot(d, forward_);
        // Points less than one unit ahead are refused too, which keeps the divisions by depth
        // below away from zero.
        if (depth <= 1.0f) {
            return false;
        }
        const float aspect = (float)width / height;
        *x = (Dot(d, right_) / depth / (tanHalf_ * aspect) + 1.0f) * 0.5f * width;
        *y = (1.0f - Dot(d, up_) / depth / tanHalf_) * 0.5f * height;
        return true;
    }

private:
    // Splits the range order_[first, first + count) at its middle until at most four triangles
    // remain. Nodes are appended parent first, then the whole left subtree, then the right one.
    void BuildNode(int first, int count) {
        // The node is reached by index, not by reference, because push_back in the recursive calls
        // may move the whole vector.
        const int index = (int)nodes_.size();
        nodes_.push_back(Node());
        Box box, centres;
        for (int i = first; i < first + count; ++i) {
            const Triangle& t = scene_.triangles[order_[i]];
            box.Add(t.a), box.Add(t.b), box.Add(t.c);
            centres.Add((t.a + t.b + t.c) * (1.0f / 3.0f));
        }
        nodes_[index].box = box;
        if (count <= 4) {
            nodes_[index].first = first;
            nodes_[index].count = count;
            return;
        }
        // The split axis is the one along which the triangle centres spread furthest. Centres are
        // used instead of the full box so that one long triangle does not decide the axis.
        const Vec3 extent = centres.hi - centres.lo;
        const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
        auto key = [&](int i) {
            const Triangle& t = scene_.triangles[i];
            // The sum of the corners sorts the same way as their average, so the division by three
            // is left out.
            const Vec3 c = t.a + t.b + t.c;
            return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
        };
        const int middle = first + count / 2;
        // Splitting by count rather than by position always halves the range, even when all
        // centres coincide, so the recursion ends and the depth stays near log2 of the triangle
        // count. Five triangles become leaves of two and three.
        std::nth_element(order_.begin() + first, order_.begin() + middle, order_.begin() + first + count,
                         [&](int a, int b) { return key(a) < key(b); });
        BuildNode(first, middle - first);
        // The left subtree is complete at this point, so the next node appended is the right
        // child. The left child directly follows its parent.
        const int right = (int)nodes_.size();
        BuildNode(middle, first + count - middle);
        nodes_[index].left = index + 1;
        nodes_[index].right = right;
    }

    // Narrows the stretch of ray from 0 to tMax to the part between each pair of box planes; an
    // empty stretch is a miss. A flat box still counts as hit, because t0 equal to t1 passes.
    static bool HitsBox(const Box& b, const Ray& r, float tMax) {
        float t0 = 0.0f, t1 = tMax;
        const float o[3] = {r.origin.x, r.origin.y, r.origin.z}, inv[3] = {r.inv.x, r.inv.y, r.inv.z};
        const float lo[3] = {b.lo.x, b.lo.y, b.lo.z}, hi[3] = {b.hi.x, b.hi.y, b.hi.z};
        for (int a = 0; a < 3; ++a) {
            float tn = (lo[a] - o[a]) * inv[a], tf = (hi[a] - o[a]) * inv[a];
            if (tn > tf) {
                std::swap(tn, tf);
            }
            // Where zero times infinity gave NaN, these comparisons are false and that bound stays
            // as it was. Rewriting them with the operands swapped would let the NaN through.
            t0 = tn > t0 ? tn : t0;
            t1 = tf < t1 ? tf : t1;
            if (t0 > t1) {
                return false;
            }
        }
        return true;
    }

    // Whether a point is removed from an object by one of its cut-outs (a prism along the
    // cut-out's normal) or, for the terrain, by a lot curve.
    bool CutAway(const SceneObject& object, Vec3 p) const {
        // cutOuts and cutNormals run in parallel: entry c of one belongs to entry c of the other.
        for (size_t c = 0; c < object.cutOuts.size(); ++c) {
            if (InsideAlong(object.cutOuts[c], object.cutNormals[c], p)) {
                return true;
            }
        }
        if (object.terrain) {
            for (const auto& curve : scene_.lotCurves) {
                if (InsideAlong(curve, {0, 1, 0}, p)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Drops the coordinate in which n is largest and tests the remaining two. That projection
    // cannot squash the polygon to a line. How far p lies from the polygon's plane does not
    // matter, and an empty polygon contains nothing.
    static bool InsideAlong(const std::vector<Vec3>& polygon, Vec3 n, Vec3 p) {
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        // Outlines of up to 64 points stay on the stack, because this runs for many hits of a ray;
        // longer ones use the vectors.
        float xs[64], ys[64];
        std::vector<float> bigX, bigY;
        float* px = xs;
        float* py = ys;
        const int count = (int)polygon.size();
        if (count > 64) {
            bigX.resize(count), bigY.resize(count);
            px = bigX.data(), py = bigY.data();
        }
        float qx, qy;
        for (int i = 0; i < count; ++i) {
            const Vec3& v = polygon[i];
            px[i] = ax >= ay && ax >= az ? v.y : v.x;
            py[i] = ax >= ay && ax >= az ? v.z : (ay >= az ? v.z : v.y);
        }
        // The point must lose the same coordinate as the vertices did, so these conditions have to
        // match those in the loop.
        qx = ax >= ay && ax >= az ? p.y : p.x;
        qy = ax >= ay && ax >= az ? p.z : (ay >= az ? p.z : p.y);
        return PointInPolygon2D(px, py, count, qx, qy);
    }

    // Texture coordinates of a hit, in copies of the texture.
    void TextureCoords(const Triangle& t, const Material& m, const Hit& h, Vec3 p, Vec3 n, float* u, float* v) const {
        const float b0 = 1.0f - h.b1 - h.b2;
        float su, sv;
        if (m.useVertexUV) {
            su = t.ua * b0 + t.ub * h.b1 + t.uc * h.b2;
            sv = t.va * b0 + t.vb * h.b1 + t.vc * h.b2;
        } else {
            // Without vertex coordinates the texture is projected along the axis the surface faces
            // most: floors take x and z, walls take y and one horizontal axis. Only absolute
            // values count, so Solid with the stored normal and Trace with the turned one get the
            // same texel.
            const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
            if (ay >= ax && ay >= az) {
                su = p.x, sv = p.z;
            } else if (ax >= az) {
                su = p.z, sv = p.y;
            } else {
                su = p.x, sv = p.y;
            }
        }
        *u = su / m.repeatU;
        *v = sv / m.repeatV;
    }

    static uint32_t Texel(const Texture& tex, float u, float v) {
        // Keeps the fraction only, which repeats the texture in both directions: 2.5 becomes 0.5
        // and -0.25 becomes 0.75.
        u -= std::floor(u);
        v -= std::floor(v);
        // v grows upwards while row 0 is the top, so v is reversed. With v at 0 this yields
        // tex.height, one row too far, which the clamp below brings back to the last row.
        int x = (int)(u * tex.width), y = (int)((1.0f - v) * tex.height);
        x = std::min(std::max(x, 0), tex.width - 1);
        y = std::min(std::max(y, 0), tex.height - 1);
        return tex.texels[(size_t)y * tex.width + x];
    }

    // Allows up to 7 in each channel, so nearly black texels count as black too.
    static bool IsBlack(uint32_t c) {
        return ((c >> 16) & 0xFF) < 8 && ((c >> 8) & 0xFF) < 8 && (c & 0xFF) < 8;
    }

    // True when the hit is really there: not cut away and not a transparent texel.
    bool Solid(const Hit& h, const Ray& r) const {
        const Triangle& t = scene_.triangles[h.triangle];
        const Material& m = scene_.materials[t.material];
        const SceneObject& object = scene_.objects[t.object];
        const Vec3 p = r.origin + r.dir * h.t;
        if ((!object.cutOuts.empty() || object.terrain) && CutAway(object, p)) {
            return false;
        }
        // A fully clear surface is no hit at all, for camera rays as well as for shadow rays.
        if (m.opacity <= 0.0f) {
            return false;
        }
        if (m.blackTransparent && m.texture >= 0) {
            float u, v;
            TextureCoords(t, m, h, p, normals_[h.triangle], &u, &v);
            return !IsBlack(Texel(scene_.textures[m.texture], u, v));
        }
        return true;
    }

    // Solves for the distance and the corner weights together, and writes out only on success.
    // Both sides of a triangle can be hit, since det may have either sign.
    bool HitTriangle(int index, const Ray& r, float tMax, Hit* out) const {
        const Triangle& t = scene_.triangles[index];
        const Vec3 e1 = t.b - t.a, e2 = t.c - t.a;
        const Vec3 pv = Cross(r.dir, e2);
        const float det = Dot(e1, pv);
        // The ray runs along the triangle's plane, or the triangle has no area.
        if (std::fabs(det) < 1e-9f) {
            return false;
        }
        const float invDet = 1.0f / det;
        const Vec3 tv = r.origin - t.a;
        const float b1 = Dot(tv, pv) * invDet;
        if (b1 < 0.0f || b1 > 1.0f) {
            return false;
        }
        const Vec3 qv = Cross(tv, e1);
        const float b2 = Dot(r.dir, qv) * invDet;
        if (b2 < 0.0f || b1 + b2 > 1.0f) {
            return false;
        }
        const float d = Dot(e2, qv) * invDet;
        // The lower limit keeps a ray from hitting the surface it starts on.
        if (d <= 1e-3f || d >= tMax) {
            return false;
        }
        out->t = d, out->triangle = index, out->b1 = b1, out->b2 = b2;
        return true;
    }

    // The nearest solid hit below tMax; with a shadow record, every solid hit is gathered into
    // its transmittance instead and the walk stops once nothing passes.
    bool Intersect(const Ray& r, float tMax, Hit* nearest, float* transmit) const {
        if (nodes_.empty()) {
            return false;
        }
        // Each inner node takes one entry off and puts two on, so the stack grows by one per
        // level. The halving in BuildNode keeps the number of levels small compared with this
        // size.
        int stack[128];
        int top = 0;
        stack[top++] = 0;
        bool found = false;
        while (top > 0) {
            const Node& node = nodes_[stack[--top]];
            // The limit shrinks with every nearer hit, so boxes behind the surface found so far
            // are skipped.
            if (!HitsBox(node.box, r, nearest ? nearest->t : tMax)) {
                continue;
            }
            if (node.left < 0) {
                for (int i = node.first; i < node.first + node.count; ++i) {
                    Hit h;
                    // Solid has to pass before the hit is stored. Otherwise a hole or a clear
                    // texel would shorten nearest->t and hide what lies behind it.
                    if (!HitTriangle(order_[i], r, nearest ? nearest->t : tMax, &h) || !Solid(h, r)) {
                        continue;
                    }
                    if (nearest) {
                        *nearest = h;
                        found = true;
                    } else {
                        const Material& m = scene_.materials[scene_.triangles[h.triangle].material];
                        *transmit *= s_.transparentShadows ? 1.0f - m.opacity : 0.0f;
                        if (*transmit <= 0.01f) {
                            *transmit = 0.0f;
                            return true;
                        }
                    }
                }
            } else if (top < 126) {
                stack[top++] = node.left;
                stack[top++] = node.right;
            }
        }
        return found;
    }

    // Returns the share of light that arrives, from 0 to 1. The result of Intersect is ignored
    // because transmit already holds the answer. Surfaces beyond distance cast no shadow.
    float Shadow(Vec3 p, Vec3 dir, float distance) const {
        float transmit = 1.0f;
        Intersect(MakeRay(p, dir), distance, nullptr, &transmit);
        return transmit;
    }

    Vec3 Backdrop(float sx, float sy) const {
        Vec3 colour;
        if (backdrop_ && backdrop_->width > 0) {
            // sy counts from the top and Texel reverses v itself, so 1 - sy cancels that: sy 0.25
            // reads the row a quarter of the way down.
            const uint32_t c = Texel(*backdrop_, sx, 1.0f - sy);
            colour = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f};
        } else {
            colour = {s_.backdropColor.red / 65535.0f, s_.backdropColor.green / 65535.0f,
                      s_.backdropColor.blue / 65535.0f};
        }
        // The sky follows the daylight: dimmer under a weak sun, dark without one.
        if (s_.adjustBackgroundBrightness) {
            // A sun level of 0.5 gives 0.725 of the brightness, level 0 gives 0.45, and no sun
            // gives 0.3.
            colour = colour * (s_.sunlightOn ? 0.45f + 0.55f * std::min(std::max(s_.sunLightLevel, 0.0f), 1.0f) : 0.3f);
        }
        return colour;
    }

    // Light of one lamp arriving at p. n must already face the viewer, as Trace arranges, and view
    // is the ray's direction. The result may exceed 1; PackColour limits it at the end.
    Vec3 LightAt(const Light& l, Vec3 p, Vec3 n, Vec3 view) const {
        if (l.kind == 2) {
            return {0, 0, 0};
        }
        if (l.kind == 1) {
            const float d = l.sunDirection * kDegrees, a = l.sunAngle * kDegrees;
            // Unit vector towards the sun: sunAngle lifts it above the horizon and sunDirection
            // turns it from x towards z. At an angle of 90 it points straight up.
            const Vec3 toSun = {std::cos(d) * std::cos(a), std::sin(a), std::sin(d) * std::cos(a)};
            const float lambert = Dot(n, toSun);
            if (lambert <= 0.0f) {
                return {0, 0, 0};
            }
            // The start is lifted off the surface by 0.05 so that the surface does not shadow
            // itself.
            const float shade = Shadow(p + n * 0.05f, toSun, kFar);
            const float e = l.intensity * lambert * shade;
            return {e, e * 0.97f, e * 0.9f};
        }
        if (l.kind == 3) {
            // Brightness depends only on how squarely the surface faces the view ray, with no
            // distance and no shadow.
            const float e = l.intensity * std::fabs(Dot(n, view));
            return {e, e, e};
        }
        Vec3 toLight = l.position - p;
        const float distance = std::sqrt(Dot(toLight, toLight));
        if (distance < 1e-3f) {
            return {0, 0, 0};
        }
        toLight = toLight * (1.0f / distance);
        const float lambert = Dot(n, toLight);
        if (lambert <= 0.0f) {
            return {0, 0, 0};
        }
        float cone = 1.0f;
        if (l.coneAngle > 0.0f && l.kind != 4) {
            // A lamp without angles shines straight down. Positive tilt lowers the axis below the
            // horizontal.
            Vec3 axis = {0, -1, 0};
            if (l.hasXZAngle || l.hasTilt) {
                const float a = l.xzAngle * kDegrees, t = l.tilt * kDegrees;
                axis = {std::cos(t) * std::cos(a), -std::sin(t), std::cos(t) * std::sin(a)};
            }
            const float half = std::min(l.coneAngle, 179.0f) * 0.5f * kDegrees;
            // Full light inside inner, none beyond half. A cone of 90 with a delta of 15 is full
            // up to 30 degrees from the axis and fades out at 45. The minimum of 0.1 keeps inner
            // below half even for a zero or negative delta.
            const float inner = std::max(half - std::max(l.coneDelta, 0.1f) * kDegrees, 0.0f);
            const float c = Dot(toLight * -1.0f, Normalize(axis));
            const float cosHalf = std::cos(half), cosInner = std::cos(inner);
            if (c <= cosHalf) {
                return {0, 0, 0};
            }
            cone = c >= cosInner ? 1.0f : (c - cosHalf) / (cosInner - cosHalf);
        }
        // Fixtures are rated for a room: full strength near ten feet away, falling with distance.
        const float reach = l.kind == 4 ? 24.0f : 120.0f;
        // Is 1 at the lamp, 0.5 at distance reach and 0.2 at twice that, and stays finite close
        // up, unlike a plain inverse square.
        const float falloff = reach * reach / (reach * reach + distance * distance);
        // The shadow ray stops 0.1 short of the lamp, so a surface at the lamp's own position does
        // not block it. Kind 4 casts no shadows.
        const float shade = l.kind == 4 ? 1.0f : Shadow(p + n * 0.05f, toLight, distance - 0.1f);
        const float e = l.intensity * 3.0f * lambert * cone * falloff * shade;
        return {e, e * 0.95f, e * 0.82f};
    }

    // Kind 1 fogs by distance alone, kind 2 also thins out with height; other kinds return the
    // colour unchanged.
    Vec3 ApplyFog(Vec3 colour, float distance, float height) const {
        if (s_.effectKind != 1 && s_.effectKind != 2) {
            return colour;
        }
        const float reach = s_.fogDistance > 1.0f ? s_.fogDistance : 1200.0f;
        // Rises with distance towards the density but not past it. With density 0.8, a surface at
        // distance reach is about half fog (0.8 * 0.63), and the backdrop at kFar gets the full
        // 0.8.
        float f = Clamp01(s_.effectDensity) * (1.0f - std::exp(-distance / reach));
        if (s_.effectKind == 2) {
            const float top = s_.fogHeight > 1.0f ? s_.fogHeight : 48.0f;
            // Full strength at height 0 and below, nothing from top upwards.
            f *= Clamp01(1.0f - height / top);
        }
        const Vec3 fog = {s_.effectColor.red / 65535.0f, s_.effectColor.green / 65535.0f, s_.effectColor.blue / 65535.0f};
        return colour * (1.0f - f) + fog * f;
    }

    // Colour seen along one ray. depth counts the reflections and see-through surfaces passed so
    // far, which ends the recursion. Fog is applied per stretch of ray, so light from behind a
    // pane is fogged once for each stretch.
    Vec3 Trace(const Ray& r, int depth, float sx, float sy) const {
        Hit h;
        if (!Intersect(r, kFar, &h, nullptr)) {
            return ApplyFog(Backdrop(sx, sy), kFar, eye_.y);
        }
        const Triangle& t = scene_.triangles[h.triangle];
        const Material& m = scene_.materials[t.material];
        const Vec3 p = r.origin + r.dir * h.t;
        Vec3 n = normals_[h.triangle];
        // Turns the normal towards the viewer, so that triangles look the same whichever way their
        // corners run.
        if (Dot(n, r.dir) > 0.0f) {
            n = n * -1.0f;
        }
        Vec3 albedo = m.colour;
        if (m.texture >= 0) {
            float u, v;
            TextureCoords(t, m, h, p, n, &u, &v);
            const uint32_t c = Texel(scene_.textures[m.texture], u, v);
            albedo = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f};
        }
        if (s_.effectKind == 3 && n.y > 0.3f) {
            // Snow lies on surfaces that face upwards, starting at n.y 0.3 and reaching full cover
            // at 0.8. With density 0.4 and n.y 0.55 the cover is 0.6 * 0.5 = 0.3.
            const float cover = Clamp01(s_.effectDensity * 1.5f) * Clamp01((n.y - 0.3f) / 0.5f);
            albedo = albedo * (1.0f - cover) + Vec3{0.95f, 0.96f, 1.0f} * cover;
        }
        // The extra 0.05 keeps surfaces from going fully black in a scene without lights.
        Vec3 light = {ambient_ + 0.05f, ambient_ + 0.05f, ambient_ + 0.05f};
        for (const Light& l : scene_.lights) {
            light = light + LightAt(l, p, n, r.dir);
        }
        Vec3 colour = Mul(albedo, light);
        if (m.glows) {
            // Replaces the lit colour, so a glowing surface looks the same in light and in shadow.
            colour = albedo * 0.6f + Vec3{1.0f, 0.97f, 0.85f} * 0.6f;
        }
        // A final render follows mirrors up to three levels deep, a preview one. Past the limit
        // the surface shows its own colour unmixed.
        if (m.reflectance > 0.0f && depth < (Final() ? 3 : 1)) {
            const Vec3 d = r.dir - n * (2.0f * Dot(r.dir, n));
            const Vec3 mirrored = Trace(MakeRay(p + n * 0.05f, Normalize(d)), depth + 1, sx, sy);
            colour = colour * (1.0f - m.reflectance) + mirrored * m.reflectance;
        }
        if (m.opacity < 1.0f && depth < 6) {
            // The ray goes straight on without bending and starts 0.05 behind the surface, so it
            // does not meet the same one again. From depth 6 on, a translucent surface is drawn as
            // opaque.
            const Vec3 behind = Trace(MakeRay(p + r.dir * 0.05f, r.dir), depth + 1, sx, sy);
            colour = colour * m.opacity + behind * (1.0f - m.opacity);
        }
        return ApplyFog(colour, h.t, p.y);
    }

    // Sets the eye, three axes at right angles and tanHalf_. Mode 1 looks from a standing eye,
    // mode 3 straight down, and any other mode circles a target on the ground.
    void SetUpCamera() {
        float fov = 60.0f;
        const Vec3 worldUp = {0, 1, 0};
        if (s_.navigationMode == 1) {
            eye_ = {s_.walkEyeX, s_.walkEyeHeight, s_.walkEyeZ};
            const float h = s_.walkHeading * kDegrees, p = s_.walkPitch * kDegrees;
            forward_ = {std::cos(h) * std::cos(p), -std::sin(p), std::sin(h) * std::cos(p)};
            fov = s_.walkFieldOfView;
        } else if (s_.navigationMode == 3) {
            const float a = s_.aerialAzimuth * kDegrees;
            eye_ = {s_.orbitTargetX, s_.aerialAltitude, s_.orbitTargetZ};
            forward_ = {0, -1, 0};
            up_ = {std::cos(a), 0, std::sin(a)};
            // Set by hand because the view is parallel to worldUp, so the cross product used for
            // the other modes would be zero here. At azimuth 0 the picture's top points to +x and
            // its right side to +z.
            right_ = Cross(forward_, up_);
            fov = s_.orbitFieldOfView;
        } else {
            const float a = s_.flyAzimuth * kDegrees, p = s_.flyPitch * kDegrees;
            forward_ = {std::cos(a) * std::cos(p), -std::sin(p), std::sin(a) * std::cos(p)};
            // The eye is backed off from the target along the view direction, so the target stays
            // in the middle of the picture.
            eye_ = Vec3{s_.orbitTargetX, 0, s_.orbitTargetZ} - forward_ * s_.flyDistance;
            fov = s_.orbitFieldOfView;
        }
        if (s_.navigationMode != 3) {
            right_ = Cross(forward_, worldUp);
            // A pitch of 90 degrees makes the cross product vanish, and normalizing it would give
            // no usable direction.
            if (Dot(right_, right_) < 1e-8f) {
                right_ = {1, 0, 0};
            }
            right_ = Normalize(right_);
            up_ = Cross(right_, forward_);
        }
        // Written as a negation so that a NaN field of view also falls back to 60.
        if (!(fov > 1.0f && fov < 170.0f)) {
            fov = 60.0f;
        }
        tanHalf_ = std::tan(fov * 0.5f * kDegrees);
    }

public:
    // Borrowed, not owned: it must stay alive while rays are traced and be set before the threads
    // start. Null selects the plain backdrop colour.
    const Texture* backdrop_ = nullptr;

private:
    const RenderSettings& s_;
    const Scene& scene_;
    std::vector<Node> nodes_;
    // Scene triangle numbers, rearranged so that the triangles of a leaf are neighbours.
    std::vector<int> order_;
    std::vector<Vec3> normals_;
    float ambient_ = 0.0f;
    Vec3 eye_ = {0, 0, 0}, forward_ = {1, 0, 0}, right_ = {0, 0, 1}, up_ = {0, 1, 0};
    float tanHalf_ = 0.577f;
};

// Packs to 0xRRGGBB with the top byte 0. Adding 0.5 rounds to the nearest step, so 0.5 becomes
// 128.
uint32_t PackColour(Vec3 c) {
    const int r = (int)(Clamp01(c.x) * 255.0f + 0.5f), g = (int)(Clamp01(c.y) * 255.0f + 0.5f),
              b = (int)(Clamp01(c.z) * 255.0f + 0.5f);
    return (uint32_t)(r << 16 | g << 8 | b);
}

// Sample positions within a pixel: one for a preview, a grid for a final render.
std::vector<std::pair<float, float>> PixelSamples(const RenderSettings& s) {
    // A final render casts 4 rays per pixel, or 9 with enhancedAntialiasing; a preview ignores
    // that setting. A grid of 2 puts the samples at 0.25 and 0.75.
    int grid = s.finalRender ? (s.enhancedAntialiasing ? 3 : 2) : 1;
    std::vector<std::pair<float, float>> samples;
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            samples.push_back({(i + 0.5f) / grid, (j + 0.5f) / grid});
        }
    }
    return samples;
}

// Falling snow: soft white flakes, larger near the bottom of the picture.
void DrawSnowflakes(const RenderSettings& s, Picture* picture) {
    const float density = Clamp01(s.effectDensity);
    // Scales with the picture's area: density 0.5 at 800 by 600 gives 600 flakes.
    const int count = (int)(density * picture->width * picture->height / 400);
    const float nearScale = s.flakeNearScale > 0 ? s.flakeNearScale : 1.0f;
    const float farScale = s.flakeFarScale > 0 ? s.flakeFarScale : 0.5f;
    // A fixed seed puts the flakes in the same places on each render of the same size and
    // settings. Adding or reordering calls to next moves all later flakes.
    uint32_t seed = 12345;
    auto next = [&]() {
        seed = seed * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly, so the result stays below 1.
        return (seed >> 8) / 16777216.0f;
    };
    for (int k = 0; k < count; ++k) {
        const float fx = next() * picture->width, fy = next() * picture->height;
        const float depth = next();
        // depth is a random draw of its own: 0 gives farScale and 1 gives nearScale. The fallback
        // scales make radii from 0.75 to 1.5 pixels.
        const float radius = (farScale + (nearScale - farScale) * depth) * 1.5f;
        const int r = (int)std::ceil(radius);
        for (int y = (int)fy - r; y <= (int)fy + r; ++y) {
            for (int x = (int)fx - r; x <= (int)fx + r; ++x) {
                if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) {
                    continue;
                }
                const float d = std::sqrt((x - fx) * (x - fx) + (y - fy) * (y - fy));
                // Fades from 0.9 at the centre to nothing half a pixel beyond the radius, which
                // softens the rim of even the smallest flakes.
                const float a = Clamp01(1.0f - d / (radius + 0.5f)) * 0.9f;
                if (a <= 0.0f) {
                    continue;
                }
                uint32_t& c = picture->At(x, y);
                const int cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
                c = PackColour({(cr + (255 - cr) * a) / 255.0f, (cg + (255 - cg) * a) / 255.0f, (cb + (255 - cb) * a) / 255.0f});
            }
        }
    }
}

// Glows: a soft halo around each glow light that the eye sees.
void DrawGlows(const Tracer& tracer, const Scene& scene, Picture* picture) {
    for (const Light& l : scene.lights) {
        float gx, gy;
        if (l.kind != 4 || !tracer.Project(l.position, picture->width, picture->height, &gx, &gy)) {
            continue;
        }
        // Grows with the picture's height, so a halo keeps about the same relative size at any
        // resolution. At height 600 an intensity of 0.1 gives 21.2 pixels, and the cap holds
        // brighter lights at 50.
        const float radius = picture->height * 0.04f * std::min(l.intensity * 8.0f, 2.0f) + 2.0f;
        const int r = (int)radius + 1;
        for (int y = (int)gy - r; y <= (int)gy + r; ++y) {
            for (int x = (int)gx - r; x <= (int)gx + r; ++x) {
                if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) {
                    continue;
                }
                const float d = std::sqrt((x - gx) * (x - gx) + (y - gy) * (y - gy)) / radius;
                const float a = Clamp01(1.0f - d);
                if (a <= 0.0f) {
                    continue;
                }
                uint32_t& c = picture->At(x, y);
                // Squaring makes the halo drop quickly near its centre and end without a visible
                // edge. It is added to the pixel, not mixed in, and PackColour cuts off what
                // exceeds white.
                const float w = a * a;
                c = PackColour({((c >> 16) & 0xFF) / 255.0f + w, ((c >> 8) & 0xFF) / 255.0f + w * 0.95f,
                                (c & 0xFF) / 255.0f + w * 0.75f});
            }
        }
    }
}

} // namespace

// Returns false when the job was aborted, even if that happened after the last pixel; the picture
// may then be partly drawn. progress may be null and is called only on the calling thread.
bool TraceScene(const RenderJob& job) {
    const RenderSettings& s = *job.settings;
    Picture* picture = job.picture;
    Tracer tracer(s, *job.scene);
    tracer.Build();
    Texture backdrop;
    if (s.backdropTexture[0] && IsContainedTextureName(s.backdropTexture)) {
        std::string path = std::string(s.textureFolder) + "\\" + s.backdropTexture;
        // The texture folder is tried first, then the content folder. If both reads fail,
        // backdrop_ stays null and the plain colour is used.
        if (ReadBitmapFile(path.c_str(), &backdrop) ||
            ReadBitmapFile((std::string(s.contentFolder) + "\\" + s.backdropTexture).c_str(), &backdrop)) {
            tracer.backdrop_ = &backdrop;
        }
    }
    if (job.progress) {
        job.progress(1);
    }
    if (*job.abort) {
        return false;
    }
    if (job.progress) {
        job.progress(2);
    }
    const auto samples = PixelSamples(s);
    // Rounded up so that a partial tile covers the rest: height 600 gives 19 rows of tiles, the
    // last one 24 pixels high.
    const int tilesX = (picture->width + kTile - 1) / kTile, tilesY = (picture->height + kTile - 1) / kTile;
    std::atomic<int> nextTile{0};
    auto work = [&]() {
        for (;;) {
            if (job.abort->load()) {
                return;
            }
            // The atomic counter hands each tile to one thread, so no two threads write the same
            // pixel and the picture needs no lock.
            const int tile = nextTile++;
            if (tile >= tilesX * tilesY) {
                return;
            }
            const int x0 = (tile % tilesX) * kTile, y0 = (tile / tilesX) * kTile;
            for (int y = y0; y < std::min(y0 + kTile, picture->height); ++y) {
                for (int x = x0; x < std::min(x0 + kTile, picture->width); ++x) {
                    Vec3 sum = {0, 0, 0};
                    for (const auto& sample : samples) {
                        sum = sum + tracer.Sample(x + sample.first, y + sample.second, picture->width, picture->height);
                    }
                    picture->At(x, y) = PackColour(sum * (1.0f / samples.size()));
                }
            }
        }
    };
    unsigned threads = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown.
    threads = threads < 1 ? 1 : threads > 8 ? 8 : threads;
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread also runs work.
    for (unsigned i = 1; i < threads; ++i) {
        pool.emplace_back(work);
    }
    work();
    // The joins must come before the drawing below, which reads and changes finished pixels, and
    // before the locals that work refers to go away.
    for (std::thread& t : pool) {
        t.join();
    }
    if (job.abort->load()) {
        return false;
    }
    if (job.progress) {
        job.progress(3);
    }
    // Halos come before the snow, so flakes are painted over them.
    DrawGlows(tracer, *job.scene, picture);
    if (s.effectKind == kRenderEffectSnow) {
        DrawSnowflakes(s, picture);
    }
    return !job.abort->load();
}
