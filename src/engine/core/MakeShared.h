#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {

// Allocates as std::allocator does and constructs through the factory's own `build`.
template <class U, class Build> struct BuildAllocator {
    using value_type = U;
    template <class V> struct rebind { using other = BuildAllocator<V, Build>; };

    // Used only while the object is made; the copy kept for freeing never calls it.
    const Build* build;

    explicit BuildAllocator(const Build* b) : build(b) {}
    template <class V> BuildAllocator(const BuildAllocator<V, Build>& other) : build(other.build) {}

    U* allocate(std::size_t n) { return std::allocator<U>().allocate(n); }
    void deallocate(U* p, std::size_t n) { std::allocator<U>().deallocate(p, n); }
    template <class V> void construct(V* at) { (*build)(static_cast<void*>(at)); }
    template <class V> bool operator==(const BuildAllocator<V, Build>&) const { return true; }
};

} // namespace detail

// A T made in one allocation with its shared count, for a class whose constructor only its own
// factory may call: the factory passes a lambda of its own (which has the factory's access) that
// constructs the object at the given address, `[&](void* at) { ::new (at) T(args...); }`. Without
// arguments write `::new (at) T`, not `T()`: for a class whose constructor is defaulted, `T()` first
// zeroes the whole object (hundreds of bytes for a display node), which every member's own
// initialiser then writes again.
template <class T, class Build> std::shared_ptr<T> makeShared(const Build& build) {
    return std::allocate_shared<T>(detail::BuildAllocator<T, Build>(&build));
}

} // namespace engine
