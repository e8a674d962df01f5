/*
 * Wraps a caller's typed callback in a decoder and hands it to Ask with the route and its values.
 * An empty callback is allowed; the decoded answer is then dropped. SendInApp also passes on an
 * error callback, while SendAction calls back without the record.
 */
#pragma once
// The callback forms of a send, for the Request operations of net/.
#include "net/Server.h"

template <class Answer>
void Server::Send(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                  bool active_loading) {
    Ask(route, std::move(values), DecoderFor<Answer>([method = std::move(method)](Answer& answer) {
            if (method) method(answer);
        }),
        nullptr, active_loading);
}

// Passes true where Send passes active_loading, so callers can't turn it off.
template <class Answer>
void Server::SendInApp(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                       ErrorCallback error_method) {
    Ask(route, std::move(values), DecoderFor<Answer>([method = std::move(method)](Answer& answer) {
            if (method) method(answer);
        }),
        std::move(error_method), true);
}

template <class Answer>
void Server::SendAction(const net::Route<Answer>& route, std::vector<std::string> values, Action method) {
    Ask(route, std::move(values), DecoderFor<Answer>([method = std::move(method)](Answer&) {
            if (method) method();
        }),
        nullptr, true);
}
