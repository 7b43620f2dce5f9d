<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>sb::AlertFiltersPage</name>
    <message>
        <source>Alert Filters</source>
        <translation>Filtros de alertas</translation>
    </message>
    <message>
        <source>&amp;Ignore alerts that include the following words/phrases</source>
        <translation>&amp;Ignorar las alertas que incluyan las siguientes palabras o frases</translation>
    </message>
    <message>
        <source>&amp;Show alerts that include the following words/phrases</source>
        <translation>&amp;Mostrar solo las alertas que incluyan las siguientes palabras o frases</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected word(s)/phrase(s)?</source>
        <translation>¿Seguro que desea quitar las palabras o frases seleccionadas?</translation>
    </message>
    <message>
        <source>A filter word must contain at least one letter or digit.</source>
        <translation>Una palabra de filtro debe contener al menos una letra o un dígito.</translation>
    </message>
    <message>
        <source>&amp;Type a word or phrase, and click Add.</source>
        <translation>&amp;Escriba una palabra o frase y haga clic en Agregar.</translation>
    </message>
    <message>
        <source>Words and phrases</source>
        <translation>Palabras y frases</translation>
    </message>
    <message>
        <source>The words and phrases the alerts are filtered by</source>
        <translation>Las palabras y frases con las que se filtran las alertas</translation>
    </message>
</context>
<context>
    <name>sb::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&amp;Retrieve severe alerts</source>
        <translation>&amp;Obtener alertas de tiempo severo</translation>
    </message>
    <message>
        <source>&amp;Pause 30 seconds before retrieving alerts</source>
        <translation>&amp;Esperar 30 segundos antes de obtener las alertas</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>&amp;Start Stormbell Alerts when Windows starts</source>
        <translation>&amp;Iniciar Stormbell Alerts al iniciar Windows</translation>
    </message>
    <message>
        <source>Store user &amp;files in the Stormbell Alerts program</source>
        <translation>Guardar los &amp;archivos de usuario en la carpeta del programa</translation>
    </message>
    <message>
        <source>folder (files are normally stored in the current user&apos;s Windows profile)</source>
        <translation>Stormbell Alerts (normalmente se guardan en el perfil de Windows del usuario actual)</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Automatically &amp;check for new severe weather alerts:</source>
        <translation>Buscar &amp;automáticamente nuevas alertas de tiempo severo:</translation>
    </message>
</context>
<context>
    <name>sb::InternetPage</name>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Only attempt to &amp;download data when an Internet</source>
        <translation>Intentar &amp;descargar datos solo cuando se encuentre una</translation>
    </message>
    <message>
        <source>connection is found.</source>
        <translation>conexión a Internet.</translation>
    </message>
    <message>
        <source>This option should only be enabled if you are using an Internet connection that is not &quot;always-on&quot; (e.g. dial-up).</source>
        <translation>Active esta opción solo si usa una conexión a Internet que no está &quot;siempre activa&quot; (por ejemplo, por línea telefónica).</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Enter your proxy server settings below if you connect to the Internet via a proxy server.</source>
        <translation>Si se conecta a Internet a través de un servidor proxy, escriba abajo su configuración.</translation>
    </message>
    <message>
        <source>The saved password could not be read from the keyring.</source>
        <translation>No se pudo leer del llavero la contraseña guardada.</translation>
    </message>
    <message>
        <source>The proxy user name contains a character that cannot be stored.<byte value="xd"/>
<byte value="xd"/>
Please use letters, digits and common punctuation only. The user name has not been saved.</source>
        <translation>El nombre de usuario del proxy contiene un carácter que no se puede guardar.<byte value="xd"/>
<byte value="xd"/>
Use solo letras, dígitos y signos de puntuación comunes. No se guardó el nombre de usuario.</translation>
    </message>
    <message>
        <source>The proxy password could not be saved because no secret service (keyring) is available on this desktop.<byte value="xd"/>
<byte value="xd"/>
The password has not been stored anywhere.</source>
        <translation>No se pudo guardar la contraseña del proxy porque este escritorio no tiene un servicio de secretos (llavero).<byte value="xd"/>
<byte value="xd"/>
La contraseña no se guardó en ningún lugar.</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Passw&amp;ord:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>sb::StationsPage</name>
    <message>
        <source>Are you sure you want to remove &apos;&apos;%1&apos;&apos;?</source>
        <translation>¿Seguro que desea quitar &apos;&apos;%1&apos;&apos;?</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>&amp;Add Station...</source>
        <translation>&amp;Agregar estación...</translation>
    </message>
    <message>
        <source>&amp;Edit Station...</source>
        <translation>&amp;Modificar estación...</translation>
    </message>
    <message>
        <source>&amp;Remove Station</source>
        <translation>&amp;Quitar estación</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Quitar &amp;todas</translation>
    </message>
    <message>
        <source>Edit the weather station below and press &quot;OK&quot; to save your changes.</source>
        <translation>Modifique abajo la estación meteorológica y presione &quot;Aceptar&quot; para guardar los cambios.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all saved weather stations?</source>
        <translation>¿Seguro que desea quitar todas las estaciones meteorológicas guardadas?</translation>
    </message>
    <message>
        <source>&amp;Weather Stations:</source>
        <translation>Estaciones &amp;meteorológicas:</translation>
    </message>
</context>
<context>
    <name>sb::TrayAlertsPage</name>
    <message>
        <source>Tray Alerts</source>
        <translation>Alertas de la bandeja</translation>
    </message>
    <message>
        <source>When new severe alerts are discovered:</source>
        <translation>Cuando se encuentren nuevas alertas de tiempo severo:</translation>
    </message>
    <message>
        <source>&amp;Display system tray alert</source>
        <translation>&amp;Mostrar una alerta en la bandeja del sistema</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Play the sound &amp;for:</source>
        <translation>Reproducir el sonido &amp;para:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>P&amp;lay the following sound:</source>
        <translation>Reproducir el siguiente &amp;sonido:</translation>
    </message>
</context>
<context>
    <name>sb::TrayIconPage</name>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>&amp;Select Icon...</source>
        <translation>&amp;Seleccionar icono...</translation>
    </message>
    <message>
        <source>&amp;Reset Icon</source>
        <translation>&amp;Restablecer icono</translation>
    </message>
    <message>
        <source>Select &amp;Icon...</source>
        <translation>Seleccionar &amp;icono...</translation>
    </message>
    <message>
        <source>R&amp;eset Icon</source>
        <translation>R&amp;establecer icono</translation>
    </message>
    <message>
        <source>Icon to display in the Windows system tray:</source>
        <translation>Icono que se muestra en la bandeja del sistema de Windows:</translation>
    </message>
    <message>
        <source>Icon to display when new severe alerts are available:</source>
        <translation>Icono que se muestra cuando hay nuevas alertas de tiempo severo:</translation>
    </message>
    <message>
        <source>Click Action</source>
        <translation>Acción al hacer clic</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <translation>Archivos de icono (*.ico)</translation>
    </message>
    <message>
        <source>Select Icon</source>
        <translation>Seleccionar icono</translation>
    </message>
    <message>
        <source>Left-Si&amp;ngle-Click Action:</source>
        <translation>Acción con un clic iz&amp;quierdo:</translation>
    </message>
    <message>
        <source>Left-Dou&amp;ble-Click Action:</source>
        <translation>Acción con &amp;doble clic izquierdo:</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Alert icon</source>
        <translation>Icono de alerta</translation>
    </message>
    <message>
        <source>Chooses the icon shown in the system tray</source>
        <translation>Elige el icono que se muestra en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Puts back the program&apos;s own tray icon</source>
        <translation>Vuelve a poner el icono de bandeja propio del programa</translation>
    </message>
    <message>
        <source>Chooses the icon shown when new severe alerts are available</source>
        <translation>Elige el icono que se muestra cuando hay nuevas alertas de tiempo severo</translation>
    </message>
    <message>
        <source>Puts back the program&apos;s own alert icon</source>
        <translation>Vuelve a poner el icono de alerta propio del programa</translation>
    </message>
</context>
<context>
    <name>sb::VersionCheck</name>
    <message>
        <source>You are using the latest version of Stormbell Alerts.</source>
        <translation>Está usando la versión más reciente de Stormbell Alerts.</translation>
    </message>
    <message>
        <source>The attempt to check for an updated version of Stormbell Alerts failed!<byte value="xd"/>
<byte value="xd"/>
Please visit Brightfold to check for a new version.</source>
        <translation>¡No se pudo comprobar si hay una versión actualizada de Stormbell Alerts!<byte value="xd"/>
<byte value="xd"/>
Visite Brightfold para buscar una versión nueva.</translation>
    </message>
    <message>
        <source>Stormbell Alerts v%1 is available!  Would you like to download it now?</source>
        <translation>¡Ya está disponible Stormbell Alerts v%1!  ¿Desea descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>sb::clickactions</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 20 minutes</source>
        <translation>Cada 20 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Cada 4 horas</translation>
    </message>
    <message>
        <source>Every 5 hours</source>
        <translation>Cada 5 horas</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>View National Severe Weather Alerts</source>
        <translation>Ver las alertas nacionales de tiempo severo</translation>
    </message>
    <message>
        <source>Open Stormbell Alerts Options</source>
        <translation>Abrir las opciones de Stormbell Alerts</translation>
    </message>
    <message>
        <source>Visit Brightfold</source>
        <translation>Visitar Brightfold</translation>
    </message>
</context>
<context>
    <name>sb::frmAbout</name>
    <message>
        <source>About Stormbell Alerts</source>
        <translation>Acerca de Stormbell Alerts</translation>
    </message>
    <message>
        <source>Stormbell Alerts is powered by real-time WeatherBug weather</source>
        <translation>Stormbell Alerts funciona con las estaciones meteorológicas en tiempo real de</translation>
    </message>
    <message>
        <source>stations -- delivering live neighborhood weather reports to you every second of the day.</source>
        <translation>WeatherBug, que le entregan el tiempo de su vecindario en vivo a cada segundo del día.</translation>
    </message>
    <message>
        <source>Place data: GeoNames (geonames.org), CC BY 4.0</source>
        <translation>Datos de lugares: GeoNames (geonames.org), CC BY 4.0</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre el sitio web del fabricante</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Escribe un correo electrónico al fabricante</translation>
    </message>
    <message>
        <source>Weather data service</source>
        <translation>Servicio de datos meteorológicos</translation>
    </message>
    <message>
        <source>Opens the weather data service&apos;s web site</source>
        <translation>Abre el sitio web del servicio de datos meteorológicos</translation>
    </message>
    <message>
        <source>Shows the program&apos;s licence and the third-party notices</source>
        <translation>Muestra la licencia del programa y los avisos legales de terceros</translation>
    </message>
</context>
<context>
    <name>sb::frmLicences</name>
    <message>
        <source>Licences - Stormbell Alerts</source>
        <translation>Licencias - Stormbell Alerts</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Avisos legales de terceros</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;Third-Party Notices</source>
        <translation>Avisos legales de &amp;terceros</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>sb::frmOptions</name>
    <message>
        <source>Options - Stormbell Alerts</source>
        <translation>Opciones - Stormbell Alerts</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Alert Filters</source>
        <translation>Filtros de alertas</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Tray Alerts</source>
        <translation>Alertas de la bandeja</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Stormbell Alerts must be restarted in order to make the necessary changes to begin storing your Stormbell Alerts user files in the Stormbell Alerts program folder.</source>
        <translation>Debe reiniciar Stormbell Alerts para hacer los cambios necesarios y empezar a guardar sus archivos de usuario de Stormbell Alerts en la carpeta del programa Stormbell Alerts.</translation>
    </message>
    <message>
        <source>Stormbell Alerts must be restarted in order to make the necessary changes to begin storing your Stormbell Alerts user files in your Windows user profile.</source>
        <translation>Debe reiniciar Stormbell Alerts para hacer los cambios necesarios y empezar a guardar sus archivos de usuario de Stormbell Alerts en su perfil de usuario de Windows.</translation>
    </message>
</context>
<context>
    <name>sb::frmSearch</name>
    <message>
        <source>Station Search - Stormbell Alerts</source>
        <translation>Búsqueda de estaciones - Stormbell Alerts</translation>
    </message>
    <message>
        <source>&amp;Enter the name or zip code of your city below and click &quot;Search&quot;.</source>
        <translation>&amp;Escriba abajo el nombre o el código postal de su ciudad y haga clic en &quot;Buscar&quot;.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The map is not available.</source>
        <translation>El mapa no está disponible.</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre de la estación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>Weather stations</source>
        <translation>Estaciones meteorológicas</translation>
    </message>
    <message>
        <source>The stations found, as on the map; Enter chooses the selected station</source>
        <translation>Las estaciones encontradas, como en el mapa; Enter elige la estación seleccionada</translation>
    </message>
    <message>
        <source>Station map</source>
        <translation>Mapa de estaciones</translation>
    </message>
    <message>
        <source>The stations found, on a map; the list below holds the same stations</source>
        <translation>Las estaciones encontradas, en un mapa; la lista de abajo tiene las mismas estaciones</translation>
    </message>
    <message numerus="yes">
        <source>%n weather station(s) found.</source>
        <translation>
            <numerusform>Se encontró %n estación meteorológica.</numerusform>
            <numerusform>Se encontraron %n estaciones meteorológicas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for available locations...</source>
        <translation>Buscando ubicaciones disponibles...</translation>
    </message>
    <message>
        <source>Server not found!</source>
        <translation>¡No se encontró el servidor!</translation>
    </message>
    <message>
        <source>0 weather stations found.</source>
        <translation>Se encontraron 0 estaciones meteorológicas.</translation>
    </message>
    <message>
        <source>Searching for available weather stations...</source>
        <translation>Buscando estaciones meteorológicas disponibles...</translation>
    </message>
</context>
<context>
    <name>sb::frmSearchChoose</name>
    <message>
        <source>Choose Location - Stormbell Alerts</source>
        <translation>Elegir ubicación - Stormbell Alerts</translation>
    </message>
    <message>
        <source>More than one location matched your search.  Please select the desired location below and click &quot;OK&quot;.</source>
        <translation>Más de una ubicación coincide con su búsqueda.  Seleccione abajo la ubicación que desea y haga clic en &quot;Aceptar&quot;.</translation>
    </message>
    <message>
        <source>Matching locations</source>
        <translation>Ubicaciones coincidentes</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sb::modMain</name>
    <message>
        <source>It looks like this is your first time using Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
Would you like to set up the Options now?</source>
        <translation>Parece que es la primera vez que usa Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
¿Desea configurar las opciones ahora?</translation>
    </message>
</context>
<context>
    <name>sb::weblinks</name>
    <message>
        <source>Stormbell Alerts could not open this address:
%1</source>
        <translation>Stormbell Alerts no pudo abrir esta dirección:
%1</translation>
    </message>
</context>
</TS>
