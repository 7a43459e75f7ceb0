/*
 * Sends a record's fetch to the endpoint of its kind and hands the reply to that record.
 */
#include "data/CatalogService.h"

#include "data/CatalogRecord.h"
#include "data/RequestSender.h"

CatalogService::CatalogService(ServiceContext& context, wire::RecordKind kind, QObject* parent)
    : QObject(parent), _context(context), _kind(kind) {}

void CatalogService::reset() {
  clearRecords();
  _updating.reset();
}

void CatalogService::fetch(CatalogRecord& record, qint64 id) {
  // Added before the request goes out, so that the element is there when _request_response removes
  // one.
  _updating.add();
  const std::string_view endpoint = wire::info(_kind).endpoint;
  // The id travels as text: 7 is sent as "7".
  _context.requests.server_request(_context.url(QString::fromUtf8(endpoint.data(), endpoint.size())),
                                   wire::Json{{"id", std::to_string(id)}}, &record,
                                   [&record](const QString& reply) { record._request_response(reply); });
}
