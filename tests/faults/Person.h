#pragma once

#include <memory>
#include <string>
#include <vector>

namespace httplib
{
class Client;
}

// Someone on the social network of the local services, spoken for over HTTP: a friend whom no game plays, or the
// player, looked at from outside the game.
class Person
{
public:
    struct Request
    {
        std::string id;
        std::string senderId;
        std::string action;
        std::string objectId;
        std::string data;
    };

    // A name is all it takes to log in; the first login makes the person.
    Person(const std::string& servicesUrl, const std::string& name);
    ~Person();

    const std::string& Id() const { return m_id; }
    void Send(const std::string& action, const std::string& objectId, const std::string& recipientId);
    // The requests that wait for this person, oldest first.
    std::vector<Request> Waiting() const;
    void Delete(const std::string& requestId) const;

private:
    std::unique_ptr<httplib::Client> m_client;
    std::string m_id;
    std::string m_token;
};
