// The engine is not linked against the transfer library. These stand in for the functions of it that the engine
// calls, and map it the first time that one of them is called: a dedicated host speaks only to servers on its own
// machine, which engine/net/loopback_exchange.cpp serves, so it never maps the library, nor what that pulls in (TLS,
// Kerberos, LDAP, SSH and the rest), which was about 2.7 MB of its memory. Only a call to another machine, or over
// TLS, or a chat's stream opens it.
//
// Each definition must match its declaration in the library's header, which the compiler checks. A function that is
// called nowhere yet needs a line here before the first call to it links.

#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/shared_library.h"

namespace tarnwick {
namespace {

const SharedLibrary& Curl() {
    static const SharedLibrary library{"libcurl.so.4"};
    return library;
}

template <auto& function, typename... Arguments>
auto Forward(const char* name, Arguments... arguments) {
    return CallOnDemand<Curl, function>(name, arguments...);
}

}  // namespace
}  // namespace tarnwick

using tarnwick::Forward;

// The header declares the options and informations as enumerations before the "...", which the compiler flags; each
// is an int-sized enumeration and arrives as one.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long flags) { return Forward<curl_global_init>("curl_global_init", flags); }
const char* curl_easy_strerror(CURLcode code) { return Forward<curl_easy_strerror>("curl_easy_strerror", code); }

CURL* curl_easy_init(void) { return Forward<curl_easy_init>("curl_easy_init"); }
void curl_easy_cleanup(CURL* curl) { return Forward<curl_easy_cleanup>("curl_easy_cleanup", curl); }
CURLcode curl_easy_perform(CURL* curl) { return Forward<curl_easy_perform>("curl_easy_perform", curl); }

// The library reads the one argument after the option by the option's type, and so does this.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Forward<curl_easy_setopt>("curl_easy_setopt", curl, option, va_arg(arguments, long));
    } else if (option < CURLOPTTYPE_OFF_T) {
        // Data and function pointers alike travel as one pointer-sized word.
        result = Forward<curl_easy_setopt>("curl_easy_setopt", curl, option, va_arg(arguments, void*));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = Forward<curl_easy_setopt>("curl_easy_setopt", curl, option, va_arg(arguments, curl_off_t));
    } else {
        result = Forward<curl_easy_setopt>("curl_easy_setopt", curl, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

// Every kind of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    va_list arguments;
    va_start(arguments, info);
    void* into = va_arg(arguments, void*);
    va_end(arguments);
    return Forward<curl_easy_getinfo>("curl_easy_getinfo", curl, info, into);
}

CURLcode curl_easy_send(CURL* curl, const void* buffer, size_t length, size_t* sent) {
    return Forward<curl_easy_send>("curl_easy_send", curl, buffer, length, sent);
}
CURLcode curl_easy_recv(CURL* curl, void* buffer, size_t length, size_t* received) {
    return Forward<curl_easy_recv>("curl_easy_recv", curl, buffer, length, received);
}

curl_slist* curl_slist_append(curl_slist* list, const char* line) {
    return Forward<curl_slist_append>("curl_slist_append", list, line);
}
void curl_slist_free_all(curl_slist* list) { return Forward<curl_slist_free_all>("curl_slist_free_all", list); }

CURLM* curl_multi_init(void) { return Forward<curl_multi_init>("curl_multi_init"); }
CURLMcode curl_multi_cleanup(CURLM* multi) { return Forward<curl_multi_cleanup>("curl_multi_cleanup", multi); }
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    return Forward<curl_multi_add_handle>("curl_multi_add_handle", multi, curl);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    return Forward<curl_multi_remove_handle>("curl_multi_remove_handle", multi, curl);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return Forward<curl_multi_perform>("curl_multi_perform", multi, running);
}
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    return Forward<curl_multi_info_read>("curl_multi_info_read", multi, left);
}

}  // extern "C"

#pragma clang diagnostic pop
