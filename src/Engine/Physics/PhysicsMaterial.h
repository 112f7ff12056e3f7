#pragma once

#include <memory>
#include <string>

namespace Engine {

class Fields;

/// How a surface rubs and bounces. A field of this type holds a file's path or the values in place:
/// `"material": {"friction": 0.13}`. A collider without one has the defaults.
struct PhysicsMaterial {
    float friction = 1;    // those of two touching surfaces multiply
    float bounciness = 0;  // 0 to 1; the greater of the two counts

    static std::shared_ptr<PhysicsMaterial> Load(const std::string& path);
    void Describe(Fields& field);
};

}
