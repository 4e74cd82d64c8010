#include "ui/form.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

Component* Form::find(std::string_view name) const {
    for (const auto& component : components_) {
        if (component.get() != this && component->name() == name)
            return component.get();
    }
    return nullptr;
}

void Form::missingComponent(std::string_view name) {
    std::fprintf(stderr, "kalmiseno: the layout has no component '%.*s' of the expected kind\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

} // namespace ui
