#pragma once
// Everything of the bridge XML model that places itself into an element being printed.

class TiXmlElement;

class Mid2XML {
public:
    virtual ~Mid2XML() = default;
    virtual void addInNode(TiXmlElement* parent) const = 0;
};
