/*
 * Forwards the caller's handle to the shared transfer state; a handle that is default-made,
 * moved-from or cancelled holds none and reads as not done, with zero counts and an empty result.
 */
#include "engine/http/Request.h"

#include "engine/http/HttpClient.h"
#include "engine/http/Transfer.h"

namespace engine::http {

Request::Request(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

Request::Request(Request&& other) noexcept : transfer_(std::move(other.transfer_)) {}

Request& Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        // The transfer held until now is cancelled first, or it could run on with no handle left
        // to stop it.
        Cancel();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

Request::~Request() { Cancel(); }

bool Request::done() const { return transfer_ && transfer_->done; }

const Result& Request::result() const {
    static const Result none;
    return transfer_ ? transfer_->result : none;
}

int64_t Request::bytesReceived() const { return transfer_ ? transfer_->received : 0; }

int64_t Request::bytesTotal() const { return transfer_ ? transfer_->total : 0; }

void Request::OnDone(Callback callback) {
    if (!transfer_) return;
    transfer_->onDone = std::move(callback);
    if (transfer_->done && transfer_->client()) transfer_->client()->QueueDelivery(transfer_);
}

void Request::Cancel() {
    if (!transfer_) return;
    if (HttpClient* client = transfer_->client()) {
        client->Cancel(*transfer_);
    } else {
        // With no client left to remove the transfer, it is only marked, and dropping the callback
        // releases whatever it captured.
        transfer_->cancelled = true;
        transfer_->onDone = nullptr;
    }
    transfer_.reset();
}

}  // namespace engine::http
