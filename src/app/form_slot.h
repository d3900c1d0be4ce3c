#pragma once

#include <memory>

namespace platform {
class Form;
}

// Keeps unloaded forms alive until the event loop that was running at their unload is back, so a
// form may unload itself from inside its own handler and the handler still finishes on a live
// object, also when it runs an event loop of its own meanwhile. FlushDeferredForms deletes them
// at once (under tests, the event loop being back; at the program's end).
void DeferDelete(std::unique_ptr<platform::Form> form);
void FlushDeferredForms();

// A lazily loaded form, as the old windows were: using the slot loads the form and runs its
// Form_Load; Unload destroys it, and the next use loads a fresh one.
// The members are defined in app/form_slot_impl.h and instantiated once per window in app.cpp,
// so a slot's holder needs only the form's name, not its header.
template <class T>
class FormSlot
{
public:
    FormSlot() = default;
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot();

    T& operator()();
    T* operator->() { return &(*this)(); }
    bool Loaded() const;
    // The form if it is loaded, without loading it.
    T* IfLoaded() const { return Loaded() ? form_.get() : nullptr; }

    // Runs QueryUnload and Form_Unload; false when the form cancelled.
    bool Unload();

private:
    void Release();
    std::unique_ptr<T> form_;
};
