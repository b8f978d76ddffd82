/*
 * Turns a captured start-up exception into the text of an error box by rethrowing it and letting
 * the handler that catches it decide what is known: a class name and message, a type name alone,
 * or neither.
 */
#include "app/startup_failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "solver/failures.h"

namespace quadroots::app {
namespace {

QString DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

}  // namespace

QString StartupFailureText(const std::exception_ptr& failure, const QString& module, quintptr address)
{
    QString className = QStringLiteral("(unknown)");
    QString message;
    bool hasMessage = false;
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const solver::Exception& exception) {
        className = QString::fromUtf8(exception.ClassName());
        message = QString::fromStdString(exception.Message());
        hasMessage = true;
    } catch (const std::exception& exception) {
        className = DemangledName(typeid(exception));
    } catch (...) {
    }
    // One call fills all three places, so a "%1" inside a module name is not taken for a
    // placeholder. Address 0x4a2f reads 00004A2F.
    QString text = QStringLiteral("Exception %1 in module %2 at %3.\n")
                       .arg(className, module, QStringLiteral("%1").arg(address, 8, 16, QChar(u'0')).toUpper());
    if (!hasMessage) {
        return text + u'\n';
    }
    text += message;
    if (!message.isEmpty() && !message.endsWith(u'.')) {
        text += u'.';
    }
    return text + u'\n';
}

}  // namespace quadroots::app
