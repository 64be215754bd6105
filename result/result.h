// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

#include <optional>
#include <utility>

// Why a value could not be had. Its message is a reason that the caller puts into a
// sentence of its own ("the file does not exist"), or a whole message for the user, as the
// function that fails says. Becomes a failed Result of any type: `return Failure{reason};`.
struct Failure
{
    QString message;
};

// The one way a read fails: it gives back either its value or a Failure, never both and
// never neither. Nothing is thrown and nothing is handed back through a parameter.
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    { }
    Result(Failure failure)
        : m_message(std::move(failure.message))
    { }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value, when ok().
    const T &value() const & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }

    // The failure's message, when not ok(); empty otherwise.
    const QString &message() const { return m_message; }

private:
    std::optional<T> m_value;
    QString m_message;
};
