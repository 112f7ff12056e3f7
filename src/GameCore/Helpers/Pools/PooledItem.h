#pragma once

#include "GameCore/Helpers/NonAllocEvent.h"

namespace Tolvane2::Pool {

/// An item that goes back to its pool by itself.
template <class T>
class IReleaseable {
public:
    Helpers::NonAllocEvent<T&> Released;

    /// Finishes and raises `Released`.
    virtual void Release() = 0;

protected:
    ~IReleaseable() = default;
};

class IResetable {
public:
    /// Puts a reused item back into its initial state.
    virtual void ResetData() = 0;

protected:
    ~IResetable() = default;
};

}
