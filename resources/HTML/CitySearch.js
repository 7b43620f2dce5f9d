// The station map of the search dialog. Reads the station document the program wrote into
// the page, draws one marker per station, publishes the id of a clicked marker in
// #SBSelectedCity and centres the map when the program fills #ResetCenter.
(function () {
    'use strict';

    var TILE_CREDIT = '&copy; OpenStreetMap contributors';
    var STATION_ZOOM = 11;
    var NORMAL = { radius: 8, color: '#1f4e79', weight: 2, fillColor: '#4f9fd8', fillOpacity: 0.9 };
    var PICKED = { radius: 10, color: '#7a1f1f', weight: 3, fillColor: '#e0533d', fillOpacity: 1 };

    function byId(id) { return document.getElementById(id); }

    // A string the program wrote into the page as JSON; '' when it is missing or garbled.
    function pageString(id) {
        try {
            var text = JSON.parse(byId(id).textContent);
            return typeof text === 'string' ? text : '';
        } catch (e) {
            return '';
        }
    }

    function stationDocumentText() { return pageString('StationXml'); }

    // The elements under the root that share the first child's name, as the program reads them.
    function stationElements(text) {
        if (!text) return [];
        var doc = new DOMParser().parseFromString(text, 'application/xml');
        if (doc.getElementsByTagName('parsererror').length === 0) {
            var root = doc.documentElement, first = root.firstElementChild, list = [];
            for (var n = first; n; n = n.nextElementSibling)
                if (n.nodeName === first.nodeName) list.push(n);
            return root.nodeName === 'aws:weather' && first ? list : [];
        }
        // A document with undeclared prefixes is not namespace-well-formed; read it as HTML.
        var html = new DOMParser().parseFromString(text, 'text/html');
        return Array.prototype.slice.call(html.getElementsByTagName('aws:station'));
    }

    function attributesOf(element) {
        var values = {};
        for (var i = 0; i < element.attributes.length; i++) {
            var name = element.attributes[i].name;
            values[name.substring(name.lastIndexOf(':') + 1)] = element.attributes[i].value;
        }
        return values;
    }

    // A plain decimal within limit degrees of zero, as the program reads coordinates; NaN
    // for anything else.
    var DECIMAL = /^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$/;
    function coordinate(text, limit) {
        var value = DECIMAL.test(text || '') ? parseFloat(text) : NaN;
        return Math.abs(value) <= limit ? value : NaN;
    }

    // A station off the globe stays in the program's list but gets no marker.
    function readStations() {
        return stationElements(stationDocumentText()).map(attributesOf).filter(function (s) {
            s.lat = coordinate(s.latitude, 90);
            s.lon = coordinate(s.longitude, 180);
            return s.id !== undefined && isFinite(s.lat) && isFinite(s.lon);
        });
    }

    var stations = readStations();
    byId('MapStations').textContent = String(stations.length);
    if (typeof L === 'undefined') return;  // no map library: nothing to draw

    var map = L.map('map', { zoomControl: true, attributionControl: true });
    var picked = null;

    function pick(marker, station) {
        if (picked) picked.setStyle(NORMAL).setRadius(NORMAL.radius);
        picked = marker;
        marker.setStyle(PICKED).setRadius(PICKED.radius).bringToFront();
        byId('SBSelectedCity').textContent = station.id;
    }

    var markers = stations.map(function (station) {
        var marker = L.circleMarker([station.lat, station.lon], NORMAL).addTo(map);
        marker.bindTooltip(document.createTextNode(station.name || station.id));
        marker.on('click', function () { pick(marker, station); });
        return marker;
    });

    if (markers.length > 0)
        map.fitBounds(L.featureGroup(markers).getBounds(), { maxZoom: STATION_ZOOM, padding: [24, 24] });
    else
        map.setView([39.5, -98.35], 4);

    window.setMapCenter = function (latitude, longitude) {
        var lat = parseFloat(latitude), lon = parseFloat(longitude);
        if (!isFinite(lat) || !isFinite(lon)) return;
        map.setView([lat, lon], Math.max(map.getZoom(), STATION_ZOOM), { animate: false });
        byId('MapCenter').textContent = latitude + ',' + longitude;
    };

    // The program centres the map with a hidden image whose error handler calls
    // setMapCenter. Inline handlers are not allowed on this page, so read the call here.
    var CENTRE_CALL = /^setMapCenter\('([+-]?[0-9.]+)','([+-]?[0-9.]+)'\);$/;
    var centre = byId('ResetCenter');
    new MutationObserver(function () {
        var image = centre.querySelector('img');
        var call = image && CENTRE_CALL.exec(image.getAttribute('onerror') || '');
        if (call) window.setMapCenter(call[1], call[2]);
    }).observe(centre, { childList: true, subtree: true });

    // Tiles come after the page has loaded, so a machine without a network still finishes
    // loading at once and shows the markers on the plain background.
    var tileUrl = pageString('TileUrl');
    window.addEventListener('load', function () {
        if (tileUrl) L.tileLayer(tileUrl, { maxZoom: 18, attribution: TILE_CREDIT }).addTo(map);
    });
})();
