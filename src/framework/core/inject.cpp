/*
 * Fills the fields that commands, views and mediators declare. Each field links itself into its
 * subject's list when constructed, and Injector later walks that list, taking values from the
 * signal's payload or from a binding table. The table's version is stored in the field, so that a
 * repeated injection can skip what is up to date.
 */
#include "framework/core/inject.h"

#include "engine/core/log.h"
#include "framework/core/injection_binder.h"
#include "framework/core/signal.h"

namespace wf::inline Corvane::Internal {

InjectedField::InjectedField(Injectable* subject, const char* name, TypeId type, bool isOptional,
                             CopyPayload copyPayload)
    : name(name), type(type), isOptional(isOptional), copyPayload(copyPayload) {
    (subject->lastField ? subject->lastField->next : subject->firstField) = this;
    // Appending at the tail keeps the order of construction, which for members is the order of
    // declaration that Describe reports.
    subject->lastField = this;
}

InjectedField::InjectedField(Injectable* subject, const char* name, TypeId type, bool isOptional,
                             const BindingLabel& label)
    : InjectedField(subject, name, type, isOptional) {
    this->label = label.Text;
}

InjectedField::~InjectedField() = default;

void Injector::Inject(Injectable& subject, const std::type_info& subjectType, const BindingTable& bindings, Hold hold,
                      const AbstractSignal* signal) {
    for (InjectedField* field = subject.firstField; field; field = field->next) {
        if (field->copyPayload) {
            if (const void* payload = signal ? signal->Payload(field->type) : nullptr) {
                // Copied on each call without a version check, since every dispatch may carry
                // another value.
                field->copyPayload(*field, payload);
            } else {
                LogInjectionError(*field, subjectType, PARAMETER_INJECTION_BINDING_MISSING_MESSAGE);
            }
        } else if (field->filledFrom == bindings.Version) {
            // Versions are drawn from one counter that starts at 1, while a new field holds 0, so
            // equality means that this same state of the table has already filled the field.
            continue;
        } else if (const Binding* binding = bindings.Find(field->type, field->label)) {
            // The weak reference is kept in either mode, so Target still works after LetGo has
            // dropped the strong one, for as long as the instance lives.
            field->watched = binding->Instance;
            field->held = hold == Hold::Yes ? binding->Instance.lock() : nullptr;
            field->filledFrom = bindings.Version;
        } else if (field->label.empty()) {
            // filledFrom stays as it was, so the next injection searches again and reports again.
            LogInjectionError(*field, subjectType, CONTEXT_INJECTION_BINDING_MISSING_MESSAGE);
        } else {
            LogInjectionError(*field, subjectType,
                              fmt::format("there is no injection binding with label '{}' set in its context or any "
                                          "parent context",
                                          field->label));
        }
    }
}

void Injector::LetGo(Injectable& subject) {
    for (InjectedField* field = subject.firstField; field; field = field->next) field->held.reset();
}

std::vector<InjectedFieldDescription> Injector::Describe(const Injectable& subject) {
    std::vector<InjectedFieldDescription> fields;
    for (const InjectedField* field = subject.firstField; field; field = field->next) {
        fields.push_back({field->name, field->type, field->label, field->copyPayload != nullptr, field->isOptional});
    }
    return fields;
}

void Injector::LogInjectionError(const InjectedField& field, const std::type_info& subjectType,
                                 std::string_view cause) {
    // Both kinds of failure, payload and binding, pass through here, so this one test silences
    // optional fields.
    if (field.isOptional) return;
    Log::Error("Can't inject '{}' of type '{}' in '{}' as {}. Add the [Optional] attribute to this field to allow.",
               field.name, field.type.Name(), TypeName(subjectType), cause);
}

}  // namespace wf::inline Corvane::Internal
