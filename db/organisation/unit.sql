-- A unit of the organisation: @unit_code, @unit_name. It is offered in the unit choice and the
-- report lists (unit_app_acc 0), after the units there already.
INSERT INTO tarvelo.unitmaster (unit_code, unit_name, unit_priority, unit_app_acc)
SELECT @unit_code, @unit_name, COALESCE(MAX(unit_priority), 0) + 1, 0
FROM tarvelo.unitmaster;
