#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Multicast event. Listeners added as owner + member function (or a free function) compare
// equal, so Remove(owner, &Owner::Method) removes what Add(owner, &Owner::Method) added.
// Invoke calls the listeners present when it begins; a listener whose engine-object owner was
// destroyed is skipped and dropped. Adding or removing during Invoke is safe.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;
    // Token of a listener added as a plain function object (lambdas cannot be compared).
    using Token = std::uint64_t;

    template <class O, class M>
        requires std::is_base_of_v<M, O>
    void Add(O* owner, void (M::*method)(Args...))
    {
        M* target = owner;
        Append(Listener{Key::Member(target, method), LifeOf(owner), [target, method](Args... a) {
                            (target->*method)(std::forward<Args>(a)...);
                        }});
    }
    template <class O, class M>
        requires std::is_base_of_v<M, O>
    void Remove(O* owner, void (M::*method)(Args...))
    {
        M* target = owner;
        RemoveKey(Key::Member(target, method));
    }

    void Add(void (*fn)(Args...)) { Append(Listener{Key::Free(fn), nullptr, fn}); }
    void Remove(void (*fn)(Args...)) { RemoveKey(Key::Free(fn)); }

    // A function object; remove it with the returned token, or all of an owner's with RemoveAll.
    template <class F>
        requires std::is_convertible_v<F, Function>
    Token Add(F fn, const void* owner = nullptr)
    {
        const Token token = ++nextToken_;
        Append(Listener{Key::Tokened(token, owner), nullptr, Function(std::move(fn))});
        return token;
    }
    // The same, dropped automatically when the engine object `owner` is destroyed.
    template <class F>
        requires std::is_convertible_v<F, Function>
    Token Add(const Object* owner, F fn)
    {
        const Token token = ++nextToken_;
        Append(Listener{Key::Tokened(token, owner), owner ? owner->Life() : nullptr, Function(std::move(fn))});
        return token;
    }
    void Remove(Token token) { RemoveIf([&](const Listener& l) { return l.key.token == token; }, true); }
    // Removes every listener added with this owner.
    void RemoveAll(const void* owner) { RemoveIf([&](const Listener& l) { return l.key.owner == owner; }, false); }
    void Clear() { listeners_.reset(); }

    bool Empty() const { return Count() == 0; }
    int Count() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

    void Invoke(Args... args)
    {
        const auto snapshot = listeners_;
        if (!snapshot)
            return;
        bool dead = false;
        for (const Listener& l : *snapshot) {
            if (l.life && !l.life->alive) {
                dead = true;
                continue;
            }
            l.fn(args...);
        }
        if (dead)
            RemoveIf([](const Listener& l) { return l.life && !l.life->alive; }, false);
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Key {
        const void* owner = nullptr;
        std::uint64_t method[2] = {0, 0};
        Token token = 0;

        template <class O, class M>
        static Key Member(O* owner, M method)
        {
            Key k;
            k.owner = owner;
            static_assert(sizeof(M) <= sizeof(k.method));
            std::memcpy(k.method, &method, sizeof(M));
            return k;
        }
        template <class F>
        static Key Free(F fn)
        {
            Key k;
            static_assert(sizeof(F) <= sizeof(k.method));
            std::memcpy(k.method, &fn, sizeof(F));
            return k;
        }
        static Key Tokened(Token token, const void* owner)
        {
            Key k;
            k.owner = owner;
            k.token = token;
            return k;
        }
        bool operator==(const Key& o) const
        {
            return owner == o.owner && method[0] == o.method[0] && method[1] == o.method[1] && token == o.token;
        }
    };
    struct Listener {
        Key key;
        std::shared_ptr<ObjectLife> life;
        Function fn;
    };
    using List = std::vector<Listener>;

    template <class O>
    static std::shared_ptr<ObjectLife> LifeOf(O* owner)
    {
        if constexpr (std::is_base_of_v<Object, O>)
            return owner ? static_cast<const Object*>(owner)->Life() : nullptr;
        else
            return nullptr;
    }
    void Append(Listener l)
    {
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        next->push_back(std::move(l));
        listeners_ = std::move(next);
    }
    // Like a multicast delegate, a removal takes the last matching listener.
    void RemoveKey(const Key& key) { RemoveIf([&](const Listener& l) { return l.key == key; }, true); }
    template <class Pred>
    void RemoveIf(Pred pred, bool lastOnly)
    {
        if (!listeners_)
            return;
        auto next = std::make_shared<List>(*listeners_);
        bool changed = false;
        for (auto i = next->size(); i-- > 0;) {
            if (pred((*next)[i])) {
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                if (lastOnly)
                    break;
            }
        }
        if (changed)
            listeners_ = next->empty() ? nullptr : std::move(next);
    }

    std::shared_ptr<const List> listeners_;
    Token nextToken_ = 0;
};

} // namespace engine
