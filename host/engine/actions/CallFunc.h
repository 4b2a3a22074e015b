#pragma once
// Calls as actions: plain, with the node, and with the node and a data pointer. A call made from
// (target, &Class::method) keeps its target alive for as long as the action exists, so the target may
// be released by its owner while the call is still pending.
#include "engine/actions/Action.h"
#include "engine/core/Callback.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Callback<void()> call);
    template <class T, class Base>
    static CallFunc* create(T* target, void (Base::*method)()) {
        return create(Callback<void()>(target, method));
    }
    bool init(Callback<void()> call);
    CallFunc* clone() const override { return create(call_); }
    void update(float t) override;

protected:
    ~CallFunc() override = default;

private:
    Callback<void()> call_;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Callback<void(Node*)> call);
    template <class T, class Base>
    static CallFuncN* create(T* target, void (Base::*method)(Node*)) {
        return create(Callback<void(Node*)>(target, method));
    }
    bool init(Callback<void(Node*)> call);
    CallFuncN* clone() const override { return create(call_); }
    void update(float t) override;

protected:
    ~CallFuncN() override = default;

private:
    Callback<void(Node*)> call_;
};

// `data` belongs to the caller; the action only hands it on.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Callback<void(Node*, void*)> call, void* data);
    template <class T, class Base>
    static CallFuncND* create(T* target, void (Base::*method)(Node*, void*), void* data) {
        return create(Callback<void(Node*, void*)>(target, method), data);
    }
    bool init(Callback<void(Node*, void*)> call, void* data);
    CallFuncND* clone() const override { return create(call_, data_); }
    void update(float t) override;

protected:
    ~CallFuncND() override = default;

private:
    Callback<void(Node*, void*)> call_;
    void* data_ = nullptr;
};

} // namespace engine
