#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <box2d/box2d.h>

#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

using Pair = std::pair<uint64_t, uint64_t>;  // (lower collider id, higher collider id)
using TriggerHook = void (Component::*)(GameObject&);

bool SameShape(const Collider2D::WorldShape& a, const Collider2D::WorldShape& b) {
    if (a.kind != b.kind) return false;
    return a.kind == Collider2D::WorldShape::Kind::Box ? a.halfExtents == b.halfExtents : a.radius == b.radius;
}

// Tells every active, enabled component of `target` about `other`. Hooks may deactivate or remove
// either object, so both are re-checked before each call.
void Tell(const Ref<GameObject>& target, const Ref<GameObject>& other, TriggerHook hook) {
    if (!target || !other) return;
    std::vector<Ref<Component>> components;
    components.reserve(target->ComponentCount());
    for (size_t i = 0; i < target->ComponentCount(); ++i) components.push_back(target->ComponentAt(i).Self());
    for (const Ref<Component>& c : components) {
        if (!target || !other || !target->ActiveInHierarchy()) return;
        if (c && c->IsActiveAndEnabled()) (c.Get()->*hook)(*other);
    }
}

}  // namespace

struct Physics2D::Impl {
    struct Body {
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        Collider2D::WorldShape shape;  // what the fixture was built from
        bool placed = false;
        bool warnedNonFinite = false;
    };
    // Both sides hear Begin before they hear Stay or End; a side not yet told Begin (its partner
    // left during an earlier callback of the same step) is not told End either.
    struct PairState {
        bool toldLow = false;
        bool toldHigh = false;
    };

    Impl() : world(b2Vec2(0.0f, 0.0f)) { world.SetAllowSleeping(false); }

    void Place(Body& b);
    void PurgeDead();
    void DestroyBody(Body& b);
    std::set<Pair> TouchingPairs();
    void TellSide(const Pair& pair, bool low, TriggerHook hook);

    b2World world;
    std::map<uint64_t, Body> bodies;  // by collider id: iteration order is creation order
    std::map<Pair, PairState> contacts;
};

void Physics2D::Impl::DestroyBody(Body& b) {
    if (b.body != nullptr) world.DestroyBody(b.body);
    b.body = nullptr;
    b.fixture = nullptr;
}

void Physics2D::Impl::Place(Body& b) {
    const Collider2D::WorldShape shape = b.collider->GetWorldShape();
    if (!shape.IsFinite()) {
        // A NaN in the broad phase would poison every other collider; keep this one out.
        if (b.fixture != nullptr) b.body->DestroyFixture(b.fixture);
        b.fixture = nullptr;
        b.placed = false;
        if (!b.warnedNonFinite) {
            Log::Line("Collider on \"" + b.object->Name() + "\" has a non-finite position, angle or size; it touches nothing until that is fixed");
            b.warnedNonFinite = true;
        }
        return;
    }
    b.warnedNonFinite = false;
    if (!shape.HasExtent()) {
        if (b.fixture != nullptr) b.body->DestroyFixture(b.fixture);
        b.fixture = nullptr;
    } else if (b.fixture == nullptr || !SameShape(shape, b.shape)) {
        if (b.fixture != nullptr) b.body->DestroyFixture(b.fixture);
        b2FixtureDef def;
        def.isSensor = true;
        def.density = 0.0f;  // no mass computation; the body keeps Box2D's default unit mass
        b2PolygonShape box;
        b2CircleShape circle;
        if (shape.kind == Collider2D::WorldShape::Kind::Box) {
            box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y);
            // Box2D pads polygons with a collision skin; triggers should touch only when the
            // shapes themselves do.
            box.m_radius = 0.0f;
            def.shape = &box;
        } else {
            circle.m_radius = shape.radius;
            def.shape = &circle;
        }
        b.fixture = b.body->CreateFixture(&def);
    }
    b.shape = shape;
    const b2Vec2 position(shape.centre.x, shape.centre.y);
    if (!b.placed || b.body->GetPosition() != position || b.body->GetAngle() != shape.angle)
        b.body->SetTransform(position, shape.angle);
    b.placed = true;
    b.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b.body->SetAngularVelocity(0.0f);
}

void Physics2D::Impl::PurgeDead() {
    // A collider always leaves through OnDisable; this only guards against one that did not.
    for (auto it = bodies.begin(); it != bodies.end();) {
        if (it->second.collider && it->second.object) {
            ++it;
            continue;
        }
        const uint64_t id = it->first;
        Log::Line("A collider was removed without leaving physics; its contacts are dropped");
        DestroyBody(it->second);
        it = bodies.erase(it);
        std::erase_if(contacts, [id](const auto& c) { return c.first.first == id || c.first.second == id; });
    }
}

std::set<Pair> Physics2D::Impl::TouchingPairs() {
    std::set<Pair> pairs;
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const uint64_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
        const uint64_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
        const auto ia = bodies.find(a);
        const auto ib = bodies.find(b);
        if (ia == bodies.end() || ib == bodies.end()) continue;
        if (ia->second.object == ib->second.object) continue;  // parts of one object never trigger each other
        pairs.insert(std::minmax(a, b));
    }
    return pairs;
}

void Physics2D::Impl::TellSide(const Pair& pair, bool low, TriggerHook hook) {
    const auto self = bodies.find(low ? pair.first : pair.second);
    const auto other = bodies.find(low ? pair.second : pair.first);
    if (self == bodies.end() || other == bodies.end()) return;
    // Copies: the callbacks may erase these entries.
    const Ref<GameObject> target = self->second.object;
    const Ref<GameObject> partner = other->second.object;
    Tell(target, partner, hook);
}

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() = default;

void Physics2D::Add(Collider2D& collider) {
    const uint64_t id = collider.Id();
    if (impl_->bodies.count(id) != 0) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;  // Box2D makes contacts only when one side is dynamic
    def.allowSleep = false;
    def.gravityScale = 0.0f;
    def.userData.pointer = static_cast<uintptr_t>(id);
    Impl::Body b;
    b.collider = collider.Self<Collider2D>();
    b.object = collider.Object().Self();
    b.body = impl_->world.CreateBody(&def);
    Impl::Body& stored = impl_->bodies.emplace(id, std::move(b)).first->second;
    impl_->Place(stored);
}

void Physics2D::Remove(Collider2D& collider) {
    const uint64_t id = collider.Id();
    const auto it = impl_->bodies.find(id);
    if (it == impl_->bodies.end()) return;
    const Ref<GameObject> departing = it->second.object;
    impl_->DestroyBody(it->second);
    impl_->bodies.erase(it);

    // Take every contact of the collider out first: the callbacks below may remove more.
    struct Ended {
        Ref<GameObject> partner;
        bool departingIsLow;
        bool partnerTold;
        bool departingTold;
    };
    std::vector<Ended> ended;
    for (auto c = impl_->contacts.begin(); c != impl_->contacts.end();) {
        const bool low = c->first.first == id;
        if (!low && c->first.second != id) {
            ++c;
            continue;
        }
        const auto partner = impl_->bodies.find(low ? c->first.second : c->first.first);
        if (partner != impl_->bodies.end())
            ended.push_back({partner->second.object, low, low ? c->second.toldHigh : c->second.toldLow,
                             low ? c->second.toldLow : c->second.toldHigh});
        c = impl_->contacts.erase(c);
    }
    // Whoever heard the begin and is still active hears the end, in the usual low-then-high
    // order. A deactivated or removed object is inactive by now and so hears nothing; one that
    // only lost this collider is still told.
    for (const Ended& e : ended) {
        if (e.departingIsLow && e.departingTold) Tell(departing, e.partner, &Component::OnTriggerEnd);
        if (e.partnerTold) Tell(e.partner, departing, &Component::OnTriggerEnd);
        if (!e.departingIsLow && e.departingTold) Tell(departing, e.partner, &Component::OnTriggerEnd);
    }
}

size_t Physics2D::ColliderCount() const { return impl_->bodies.size(); }

size_t Physics2D::ContactCount() const { return impl_->contacts.size(); }

void Physics2D::SyncTransforms() {
    impl_->PurgeDead();
    for (auto& [id, b] : impl_->bodies) impl_->Place(b);
}

void Physics2D::Step() {
    SyncTransforms();
    impl_->world.Step(Time::kFixedDeltaTime, 1, 1);
    const std::set<Pair> now = impl_->TouchingPairs();

    std::vector<Pair> begins;
    std::vector<Pair> stays;
    std::vector<Pair> ends;
    for (const Pair& p : now) {
        if (impl_->contacts.count(p) != 0)
            stays.push_back(p);
        else
            begins.push_back(p);
    }
    for (const auto& [p, state] : impl_->contacts)
        if (now.count(p) == 0) ends.push_back(p);
    for (const Pair& p : begins) impl_->contacts.emplace(p, Impl::PairState{});

    // Every callback below may add or remove colliders, so each pair is looked up again before
    // each side hears of it.
    auto state = [this](const Pair& p) -> Impl::PairState* {
        const auto it = impl_->contacts.find(p);
        return it == impl_->contacts.end() ? nullptr : &it->second;
    };
    for (const Pair& p : begins) {
        if (Impl::PairState* s = state(p); s != nullptr && !s->toldLow) {
            s->toldLow = true;
            impl_->TellSide(p, true, &Component::OnTriggerBegin);
        }
        if (Impl::PairState* s = state(p); s != nullptr && !s->toldHigh) {
            s->toldHigh = true;
            impl_->TellSide(p, false, &Component::OnTriggerBegin);
        }
    }
    for (const Pair& p : stays) {
        if (Impl::PairState* s = state(p); s != nullptr && s->toldLow) impl_->TellSide(p, true, &Component::OnTriggerStay);
        if (Impl::PairState* s = state(p); s != nullptr && s->toldHigh) impl_->TellSide(p, false, &Component::OnTriggerStay);
    }
    for (const Pair& p : ends) {
        if (Impl::PairState* s = state(p); s != nullptr && s->toldLow) {
            s->toldLow = false;
            impl_->TellSide(p, true, &Component::OnTriggerEnd);
        }
        if (Impl::PairState* s = state(p); s != nullptr && s->toldHigh) {
            s->toldHigh = false;
            impl_->TellSide(p, false, &Component::OnTriggerEnd);
        }
        impl_->contacts.erase(p);
    }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(const glm::vec2& world) {
    SyncTransforms();
    struct Hit {
        Collider2D* collider;
        float z;
        uint64_t id;
    };
    std::vector<Hit> hits;
    for (auto& [id, b] : impl_->bodies) {
        Collider2D* collider = b.collider.Get();
        if (collider != nullptr && collider->OverlapPoint(world)) hits.push_back({collider, b.object->Position().z, id});
    }
    // The camera looks toward +z: the lowest z is nearest; among equals the newest is on top.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.z != b.z ? a.z < b.z : a.id > b.id; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.collider);
    return out;
}

}  // namespace platform
