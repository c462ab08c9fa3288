#pragma once
// The game's side of the physics world's contact reports.
//   added:    a contact begins touching (inside a step);
//   persists: after every step, once for each touching contact that did not begin in it
//             (sensors included);
//   removed:  a contact stops touching, also when one of its bodies is destroyed, disabled,
//             changes type or filter (inside or outside a step).
class b2Contact;
class b2Fixture;

namespace parser::utils {

struct ContactPoint {
    b2Fixture* shape1 = nullptr;
    b2Fixture* shape2 = nullptr;
    b2Contact* contact = nullptr;
};

class ContactEvents {
public:
    virtual ~ContactEvents() = default;
    virtual void added(const ContactPoint&) {}
    virtual void persists(const ContactPoint&) {}
    virtual void removed(const ContactPoint&) {}
};

}  // namespace parser::utils
